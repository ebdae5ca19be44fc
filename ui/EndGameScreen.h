#pragma once
// The full-screen page that closes a priesthood: the ending's text, picture
// and sound, from the endings table (Game::endings).
//
// It is spawned invisible, and its showing routine first lets the scene
// settle: the person at the confessionary is sent away (and the routine
// waits until the person has left), the top bar's gauges finish animating
// and are frozen, and for an ending caused by a meter that meter's gauge
// plays its "Death" state to its end. 0.66 s later the page plays "Show",
// whose "PlaySound" event plays the ending's sound unless sound is muted.
//
// Promises, in order: when "Show" ends the death is reported once to the
// usage tracker (Game::tracker), then `onShowDone` runs, and only then does
// Continue take a tap. Continue takes one tap only: the tap sound, then
// `onScreenDone` (what follows is built while the page hides, and the page
// stays drawn above it), then "Hide". When "Hide" ends the gauges are
// unfrozen, the meter's gauge gets its living look back and the page
// destroys itself.
//
// An id the table does not know gives a page without text or picture that
// still runs both callbacks; a missing root canvas or template runs both at
// once, so the player always gets past an ending.

#include <functional>
#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/RoutineHost.h"
#include "engine/scene/Animator.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/Button.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/Image.h"
#include "engine/scene/NotCloned.h"
#include "engine/scene/Text.h"
#include "engine/scene/WeakRef.h"

class DeadlySinCategory;

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class Game;
class SinCategoryThumb;

class EndGameScreen : public Engine::Component, public Engine::IAnimationEventHandler {
public:
    using Callback = std::function<void()>;

    static constexpr const char* kShowState = "Show";
    static constexpr const char* kHideState = "Hide";
    static constexpr const char* kDeathState = "Death";
    static constexpr const char* kSoundEvent = "PlaySound";
    // The pause between the gauges' last word and the page.
    static constexpr float kPauseSeconds = 0.66f;

    EndGameScreen() : Component(kNoFrameCalls) {}

    // Template-set parts.
    Engine::WeakRef<Engine::Animator> animator;  // "Show" and "Hide"
    Engine::WeakRef<Engine::CanvasGroup> group;  // the page's transparency
    Engine::WeakRef<Engine::Text> reason;        // the ending's text
    Engine::WeakRef<Engine::Button> continueBtn;
    Engine::WeakRef<Engine::Image> illustration;  // the ending's picture
    Engine::WeakRef<Engine::AudioSource> player;  // the ending's sound

    Engine::NotCloned<Callback> onShowDone;
    Engine::NotCloned<Callback> onScreenDone;
    Game* game = nullptr;
    // The meter that ended the priesthood, or null.
    DeadlySinCategory* category = nullptr;
    // That meter's gauge in the top bar, once the showing routine found it.
    Engine::WeakRef<SinCategoryThumb> thumb;
    std::string endingID = "undefined";

    // Clones the game's ending template under the root canvas, keeps the
    // game, the category and the callbacks, and fills it with the ending.
    // Null (with a warning, both callbacks run at once) without a root
    // canvas, the template registry or the template.
    static EndGameScreen* Spawn(Game& game, const std::string& endingID, DeadlySinCategory* category,
                                Callback showDone, Callback callback);

    // Fills the page with the ending, hides it and starts the showing routine.
    void Populate(const std::string& id);
    // Plays the ending's sound, if it has one and sound is not muted.
    void PlaySound();
    // The Continue button (see above); ignored until "Show" has ended and
    // after the first tap.
    void OnClose();
    // The end of a state: "Show" and "Hide" as above, others ignored.
    void OnAnimEnded(const std::string& name);

    // Whether Continue takes a tap now.
    bool CanContinue() const { return stage_ == Stage::Shown; }

    bool OnAnimationEvent(const std::string& name, const std::string& argument) override;

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<EndGameScreen>(*this); }
    // Reads the references "animator", "group", "reason", "continueBtn",
    // "illustration" and "player".
    void Read(Engine::TemplateFields& fields);

protected:
    void Awake() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    enum class Stage { Appearing, Shown, Closing };

    static Engine::Routine ShowSteps(Engine::WeakRef<EndGameScreen> screen);
    void SetContinueInteractable(bool interactable);

    Stage stage_ = Stage::Appearing;
    Engine::NotCloned<Engine::Subscription> continueClicked_;
    Engine::NotCloned<Engine::RoutineHost> routines_;
};

}  // namespace Vaskor
