#pragma once
// What the three season-end pages have in common: the page's group
// transparency, its animator (state "Show"), its Next button and the
// sequence it belongs to (SeasonEndScreen, set when the sequence fills the
// page).
//
// The fade-in tweens the transparency from 0 to 1 over the sequence's fade
// time with a circular ease-out; the tween runs on the page, never on the
// sequence, so it does not hold up a slide. The Next button plays no tap
// sound: it calls OnNext, which asks the sequence for the next page.

#include <functional>

#include "engine/Event.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Button.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/NotCloned.h"
#include "engine/scene/WeakRef.h"
#include "ui/ISeasonSubPage.h"

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class Game;
class SeasonEndScreen;

class SeasonSubPage : public Engine::Component, public ISeasonSubPage {
public:
    SeasonSubPage() : Component(kNoFrameCalls) {}

    Engine::WeakRef<Engine::CanvasGroup> self;
    Engine::WeakRef<Engine::Animator> animator;
    Engine::WeakRef<Engine::Button> nextButton;
    Engine::WeakRef<SeasonEndScreen> parent;

    // Without a tween runner the page shows at once and the callback runs.
    void DoFadeIn(std::function<void()> callback) override;
    // The Next button: the sequence's next page (nothing without a sequence).
    virtual void OnNext();
    void SetAlpha(float alpha);

    // Reads the references "self", "animator" and "nextButton".
    void Read(Engine::TemplateFields& fields);

protected:
    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Engine::CloneMap& map) override;

    // Plays "Show" from its start.
    void PlayShow();
    // The sequence's game root, or nullptr.
    Game* GetGame() const;

private:
    Engine::NotCloned<Engine::Subscription> click_;
};

}  // namespace Vaskor
