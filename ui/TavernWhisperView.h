#pragma once
// One whisper of the tavern's list: its text and, once the potion tutorial
// step (Chloroform) has been played, the offer to spend a potion on it, in
// two steps (start, then confirm or cancel). The start button takes taps
// only while the purse holds a potion, and shows dimmed without one. Before that step the row is text
// only, and 125 units shorter.
//
// The row remembers the index of its whisper in the list as fetched, which
// is what the page preempts on a confirm.

#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/scene/Button.h"
#include "engine/scene/Component.h"
#include "engine/scene/NotCloned.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Text.h"
#include "engine/scene/WeakRef.h"

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class Game;
class TavernView;

class TavernWhisperView : public Engine::Component {
public:
    // Around the text: its height is the text's preferred height + this.
    static constexpr float kTextMargin = 10;
    // The row's height over its text's: with the buttons, and text only.
    static constexpr float kActionRoom = 150;
    static constexpr float kTextOnlyRoom = 25;
    // The start button's opacity while no draught is left.
    static constexpr float kLockedAlpha = 0.45f;

    TavernWhisperView() : Component(kNoFrameCalls) {}

    Engine::WeakRef<Engine::Text> whisper;
    // Holds the start button.
    Engine::WeakRef<Engine::SceneObject> takeActionParent;
    // Holds the confirmation: the confirm and cancel buttons.
    Engine::WeakRef<Engine::SceneObject> questionParent;
    Engine::WeakRef<Engine::Button> startPreemptionBtn;
    Engine::WeakRef<Engine::Button> confirmBtn;
    Engine::WeakRef<Engine::Button> cancelBtn;
    // The page the row belongs to.
    Engine::WeakRef<TavernView> parent;
    // The whisper's place in the list as fetched (before shuffling).
    int index = -1;

    void Initialize(TavernView& page) { parent = &page; }
    // Shows the text, keeps the index and shows the buttons the tutorial
    // step allows.
    void Populate(const std::string& text, int whisperIndex);
    // The text's rect to its preferred height (at its width), the row to fit.
    void AutoSize();

    void OnInitPreemption();
    void OnCancelPreemption();
    // The potion sound; with a potion left, the page preempts the whisper.
    void OnPreemptDeed();

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<TavernWhisperView>(*this); }
    // Reads the references "whisper", "takeActionParent", "questionParent",
    // "startPreemptionBtn", "confirmBtn", "cancelBtn".
    void Read(Engine::TemplateFields& fields);

protected:
    void Awake() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    // The page's game; null without a page.
    Game* GameOf() const;
    bool ChloroformPlayed() const;
    int Potions() const;
    void PlayTap() const;

    Engine::NotCloned<Engine::Subscription> clicks_[3];
};

}  // namespace Vaskor
