#pragma once
// The one sound player of the game: a scene component with seven audio
// sources and the game's named clips, both set in its template
// ("UI/Sounds"). The game root holds it (Game::sounds, null headless).
//
// Every play operation stops its source, puts the clip on it and plays it;
// an empty clip leaves the source stopped and silent. While muted nothing
// plays. The ambience loop (PlayEnvironment) is the exception that keeps
// state: asked for while muted, its clip is put on the environment source
// without playing, so unmuting plays the ambience of where the player is
// now, not of where muting began. Muting pauses the ambience; unmuting goes
// on from where it paused, or starts the newly asked-for loop.
//
// The mute switch is saved ("sounds": {"muted"}). SetGame subscribes the
// player to the clock: the start-of-day bell at StartWork, the end-of-day
// ambience when the end-of-day menu shows. The subscription, and the
// game's pointer to this player, end when the player's object is freed.

#include <memory>
#include <string>

#include "core/GameTime.h"
#include "engine/Event.h"
#include "engine/Json.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/NotCloned.h"
#include "engine/scene/WeakRef.h"
#include "ui/GameEnvironment.h"

namespace Engine {
class CloneMap;
class SceneObject;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class Game;

class Sounds : public Engine::Component {
public:
    enum class BellType : int { StartDay = 0, EndDay = 1, EndSeason = 2 };

    static constexpr const char* kTemplatePath = "UI/Sounds";

    Sounds() : Component(kNoFrameCalls) {}

    // The sources, each a reference to an object with an AudioSource.
    Engine::WeakRef<Engine::AudioSource> mumbles;  // persons' voices
    Engine::WeakRef<Engine::AudioSource> coin;     // money and event effects
    Engine::WeakRef<Engine::AudioSource> bells;
    Engine::WeakRef<Engine::AudioSource> buttons;
    Engine::WeakRef<Engine::AudioSource> modalWindow;  // popups opening and closing
    Engine::WeakRef<Engine::AudioSource> confession;   // card and decision effects
    Engine::WeakRef<Engine::AudioSource> environment;  // the ambience loop

    // The clips, by resource path; empty: none.
    std::string onMaximize;
    std::string onMinimize;
    std::string onCoinGained;
    std::string onCoinSpent;
    std::string onCardShowing;
    std::string onDecisionSelected;
    std::string onButtonTap;
    std::string onBellStartDay;
    std::string onBellEndDay;
    std::string onBellEndSeason;
    std::string mainMenuLoop;
    std::string endOfDayLoop;
    std::string tavernLoop;
    std::string seasonSpring;
    std::string seasonSummer;
    std::string seasonAutumn;
    std::string seasonWinter;
    std::string onGoToSleep;
    std::string endDayTransition;
    std::string burnOnStake;
    std::string improvement;
    std::string improvementDing;
    std::string magicPotion;

    // Read anywhere; changed through SetMuted (or FromJSON).
    bool muted = false;
    // The game root; set by SetGame.
    Game* game = nullptr;

    // Clones the player's template under the parent; nullptr, with a
    // warning naming the path, when it is missing.
    static Sounds* Spawn(Engine::SceneObject& parent);

    // Keeps the game (and becomes its `sounds`) and listens to its clock.
    void SetGame(Game* game);
    // StartWork: the start-of-day bell; OnWorkEndMenuShown: the end-of-day
    // ambience. Nothing else.
    void OnGameEvent(GameTime::Event event);

    // Muting pauses the ambience; unmuting resumes it or starts the loop
    // asked for while muted.
    void SetMuted(bool muted);

    void PlayButtonTap();
    void PlayCardShowing();
    void PlayEnterChoice();
    void PlayGoToSleep();
    // The clip on the mumbles source; an empty clip plays nothing.
    void PlayMumble(const std::string& clip);
    // onCoinSpent when spent, else onCoinGained.
    void PlayTransaction(bool spent);
    void PlayBurnOnStake();
    void PlayImprovement();
    void PlayImprovementDing();
    void PlayMagicPotion();
    // onMaximize when maximizing, else onMinimize.
    void PlayModal(bool maximizing);
    // Values outside the enum play nothing.
    void PlayBellToll(BellType type);
    void PlayEndDayTransitionSound();
    // The loop of the environment, from its start (even when it was
    // playing); None stops the ambience and leaves the source without a
    // clip; values outside the enum are ignored.
    void PlayEnvironment(GameEnvironment environment);

    // {"muted": bool}
    Engine::Json ToJSON() const;
    // A null node changes nothing; otherwise "muted" (missing: false). Sets
    // the flag only: nothing is paused or played.
    void FromJSON(const Engine::Json& node);

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<Sounds>(*this); }
    // Reads the seven source references and the clip paths by field name.
    void Read(Engine::TemplateFields& fields);

protected:
    void RemapReferences(const Engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    // Stops the source when it plays, puts the clip on it and plays it
    // when there is one. Does nothing while muted.
    void StopAndPlay(Engine::AudioSource* source, const std::string& clip);
    // The clip of an environment, or nullptr outside the enum.
    const std::string* EnvironmentClip(GameEnvironment environment) const;

    Engine::NotCloned<Engine::Subscription> clockSubscription_;
};

}  // namespace Vaskor
