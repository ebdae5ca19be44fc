#pragma once
// The root of a running game: it holds every manager, runs the start-up
// sequence, routes the clock's events to the managers that react to them,
// resets the game after a priest's ending, and is the host of every
// game-flow routine (start-up, end of day and season, interrupts, the day
// loop's follow-up of a situation) and of the story engine. Game::Get()
// returns the live root (the last one constructed that is still alive), or
// null when there is none; every manager keeps a pointer back to it.
//
// Constructing a root builds nothing: StartUp() is what the play scene does
// when the root object is created (frame rate 60, the clock ticking every
// frame, and the start-up routine Load). Tests may instead build the
// managers they need by hand; a manager that is not created yet is null,
// and callers that may run without it check first.
//
// What the root hands to code outside the game core goes through seams:
// presentation() (sounds, coins, popups, letters) and screens() (the
// start-up screens and the pause screen), both with headless defaults, and
// dayEnd (the end-of-day and end-of-season routines).

#include <functional>
#include <memory>
#include <string>

#include "core/CallbackEngine.h"
#include "core/CustomYarrikHandler.h"
#include "core/GameData.h"
#include "core/GameScreens.h"
#include "core/GameTime.h"
#include "core/IDayEndRoutines.h"
#include "core/Presentation.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/RoutineHost.h"
#include "engine/scene/WeakRef.h"
#include "foundation/Version.h"
#include "story/IYarrikContext.h"

namespace Engine {
class SceneObject;
}

namespace Vaskor {

class BonusManager;
class CanvasParticles;
class ChallengeManager;
class DeadlySins;
class EndingManager;
class Family;
class GameDecks;
class GameLoop;
class IConfessionary;
class ISituation;
class ISituationHandler;
class Missions;
class Purse;
class SeasonStats;
class Settlement;
class SituationDealer;
class SituationWatcher;
class SkinManager;
class Sounds;
class StoryCharacterManager;
class StringManager;
class Tutorials;
class UIResources;
class UsageTracker;

class Game : public Yarrik::IYarrikContext, public Engine::RoutineHost {
public:
    Game();
    ~Game() override;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    static Game* Get();

    // The play scene creates the root: the target frame rate becomes 60, the
    // root ticks the clock and polls the back key every frame from now on,
    // and the start-up routine Load starts (it runs up to its first wait at
    // once). Needs a current Engine::App.
    void StartUp();
    using Engine::RoutineHost::Start;

    // The content tables; set by whoever creates the root, before StartUp
    // (the play scene reads GameData::LoadFromContent()).
    GameData data;
    std::unique_ptr<Family> family;
    std::unique_ptr<Purse> purse;
    std::unique_ptr<Settlement> settlement;
    std::unique_ptr<DeadlySins> sins;
    // The sound player, a component of the play scene; not owned. Set by
    // the scene before StartUp (Sounds::SetGame also sets it), cleared when
    // the player's object goes; null headless.
    Sounds* sounds = nullptr;
    std::unique_ptr<GameTime> time;
    // The build's version record, stamped into the save.
    Imbrel::Version version = Imbrel::Version::Current();
    std::unique_ptr<BonusManager> bonuses;
    std::unique_ptr<ChallengeManager> challenges;
    std::unique_ptr<GameDecks> decks;
    std::unique_ptr<GameLoop> loop;
    std::unique_ptr<SeasonStats> seasonStats;
    // The confessionary's skin; made at start-up.
    std::unique_ptr<SkinManager> skins;
    // The recurring story characters; made at start-up.
    std::unique_ptr<StoryCharacterManager> storyCharManager;
    // The display texts by string id; made at start-up.
    std::unique_ptr<StringManager> strings;
    std::unique_ptr<Tutorials> tutorials;
    // The endings of a priesthood with their counts (they outlive priests).
    std::unique_ptr<EndingManager> endings;
    // The parish missions over the quest lines.
    std::unique_ptr<Missions> missions;
    // The process's usage tracker; not owned, null when nothing is reported.
    UsageTracker* tracker = nullptr;
    // The UI template registry; made by the screens when they load their
    // templates, null headless.
    std::unique_ptr<UIResources> uiTemplates;
    // The root canvas: the parent of every screen, popup and letter; taken
    // from the current scene at start-up, null headless.
    Engine::SceneObject* rt = nullptr;
    // The weather layer (rain, snow) that pages show; spawned at start-up by
    // the screens, empty headless and once its object is gone.
    Engine::WeakRef<CanvasParticles> canvasParticles;
    // The play scene's confessionary view; not owned (the screens own it).
    // Null until start-up spawns it, and in tests that do without one.
    IConfessionary* confessionary = nullptr;
    std::unique_ptr<SituationDealer> situations;
    // The recent situations and day and season ends, for sin reports; made at start-up.
    std::unique_ptr<SituationWatcher> situationWatcher;

    // The handler now receiving situation results; not owned.
    ISituationHandler* situationHandler = nullptr;
    // Raised when a situation is resolved.
    Engine::Event<ISituation*> onSituationDone;

    // The end-of-day and end-of-season routines. Start-up installs the
    // game's own (DayEndRoutines) unless some are set before; without any
    // the clock cannot resume a game saved after work, and says so.
    std::unique_ptr<IDayEndRoutines> dayEnd;

    // The save keeper's loading routine that start-up waits for, given the
    // completion callback (true when a save was loaded). Empty: the real one
    // (SaveManager::Load). Tests put a stand-in here.
    using SaveLoader = std::function<Engine::Routine(Game* game, std::function<void(bool)> loaded)>;
    SaveLoader saveLoader;

    // The screens and sounds the rules ask for; never null.
    Presentation& presentation() { return *presentation_; }
    void SetPresentation(std::unique_ptr<Presentation> presentation);
    // The screens the root and the clock open; never null.
    GameScreens& screens() { return *screens_; }
    void SetScreens(std::unique_ptr<GameScreens> screens);

    // The start-up sequence and its steps; each waits for the previous one.
    Engine::Routine Load();
    Engine::Routine LoadNoDependency();
    Engine::Routine LoadGameData();
    Engine::Routine LoadUI();
    Engine::Routine OnGameLoaded();
    // A first run: 0.66 s after the load, the clock starts.
    Engine::Routine DelayStartFirstRun();
    // Whether the start-up routine is still under way.
    bool IsLoading() const { return loading_.IsRunning(); }

    // First run: the sin meters, the dealable pools, the dealer.
    void Create();
    // After a priest's ending: every game-flow routine stops and the game
    // starts over with no priest alive; missions, tutorials, endings and the
    // priest history survive. Saves, then binds the new day loop.
    void Reset();
    // The root's subscription to the clock.
    void OnGameEvent(GameTime::Event event);

    // The story engine's host. Constants: "Coins" (the purse's gold).
    // Wildcards: "fatherName" (while a priest is alive), "lastDeathReason",
    // "currentMission", "heartsCost". Trace lines are logged only while
    // debugMessages is on. Routines run on the root.
    void AttachConstants(Yarrik::EvalEngine& engine) override;
    void AttachWildcards(Yarrik::TextPreprocessor& preprocessor) override;
    void OnLog(const std::string& message) override;
    Engine::RoutineHost* GetRunner() override { return this; }
    // Every story event goes to yarrikEventHandler; its answer is returned.
    bool OnEvent(Yarrik::IYarrikEvent& event) override;
    // The story's callback cards (tutorial waits run on the root).
    CallbackEngine callbacks{this};
    // The game's side of the story events.
    CustomYarrikHandler yarrikEventHandler{this};
    static inline bool debugMessages = false;

    // The season's confession pool is completed and (unless ignoreBuffer)
    // the dealer's pre-draw queue is empty.
    bool IsAtSeasonEnd(bool ignoreBuffer) const;
    // The share of the season's confessions heard, 0 to 1; the counts are
    // given back (those drawn ahead but not heard yet do not count). An
    // empty pool counts as not started (0).
    float ComputeSeasonCompletedPercent() const;
    float ComputeSeasonCompletedPercent(int& totalPeople, int& confessedPeople) const;

private:
    void Tick();
    void OnSaveLoaded(bool loadedSuccessfully);
    Engine::Routine LoadSave(std::function<void(bool)> loaded);

    std::unique_ptr<Presentation> presentation_;
    std::unique_ptr<GameScreens> screens_;
    Engine::Subscription frameSubscription_;
    Engine::Subscription clockSubscription_;
    Engine::RoutineHandle loading_;
};

}  // namespace Vaskor
