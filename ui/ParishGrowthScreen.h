#pragma once
// The season-end page of a parish growth: the old parish's banner dissolves
// away, then "Show" brings in the new one with its unlock message. Entering
// the page also builds the confessionary's skin again, so that the new
// building stands there when the sequence is over.
//
// A growth without an earlier parish (it came with the first mission) shows
// only the new banner; a deck without a banner shows none, with a warning,
// rather than a blank rectangle.

#include <memory>

#include "engine/Routine.h"
#include "engine/RoutineHost.h"
#include "engine/scene/DissolveEffect.h"
#include "engine/scene/Image.h"
#include "engine/scene/NotCloned.h"
#include "engine/scene/Text.h"
#include "engine/scene/WeakRef.h"
#include "ui/SeasonSubPage.h"

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class GameDeckDefinition;

class ParishGrowthScreen : public SeasonSubPage {
public:
    static constexpr float kDelayBeforeDissolve = 0.25f;
    static constexpr float kDelayBeforeShow = 0.5f;

    // The banners of both decks and the new one's unlock message; keeps the
    // new deck. `willDoAnim`: the page waits at transparency 0 for its fade-in.
    void Populate(SeasonEndScreen& sequence, std::shared_ptr<GameDeckDefinition> previous,
                  std::shared_ptr<GameDeckDefinition> next, bool willDoAnim);
    void OnPageEntered() override;
    // 0.25 s, the old banner's dissolve, 0.5 s, then "Show".
    Engine::Routine PlayAnimations();

    Engine::WeakRef<Engine::Image> oldParish;
    Engine::WeakRef<Engine::Image> newParish;
    Engine::WeakRef<Engine::Text> upgradeText;
    Engine::WeakRef<Engine::DissolveEffect> oldParishEffect;
    std::shared_ptr<GameDeckDefinition> unlockedDeck;

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<ParishGrowthScreen>(*this); }
    // The page's references (SeasonSubPage) and "oldParish", "newParish",
    // "upgradeText", "oldParishEffect".
    void Read(Engine::TemplateFields& fields);

protected:
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Engine::NotCloned<Engine::RoutineHost> routines_;
};

}  // namespace Vaskor
