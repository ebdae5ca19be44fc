/*
 * Builds the managers over several frames, then routes the clock's events to them and puts them
 * back to a fresh state after a life ends. StartUp subscribes Tick and starts Load, whose steps
 * wait for one another because later ones use managers made earlier. Load ends with the save: a
 * loaded one is left as it is, while a failed load is treated as a first run. From the
 * subscription in Load on, clock events pass through OnGameEvent, which also triggers the save at
 * the end-of-day menu. Reset stops the routines before it touches any manager they might be using.
 */
#include "core/Game.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "core/DayEndRoutines.h"
#include "core/GameDecks.h"
#include "core/GameLoop.h"
#include "core/IConfessionary.h"
#include "core/SaveManager.h"
#include "core/SeasonStats.h"
#include "core/Settlement.h"
#include "core/SituationDealer.h"
#include "core/SituationWatcher.h"
#include "core/StringManager.h"
#include "core/Tutorials.h"
#include "core/UsageTracker.h"
#include "core/VersionHandler.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/Tween.h"
#include "foundation/BackStack.h"
#include "foundation/DataEncoder.h"
#include "rules/BonusManager.h"
#include "rules/ChallengeManager.h"
#include "rules/ConfessionPool.h"
#include "rules/DeadlySins.h"
#include "rules/EndingManager.h"
#include "rules/Factory.h"
#include "rules/Family.h"
#include "rules/Missions.h"
#include "rules/Purse.h"
#include "story/EvalEngine.h"
#include "story/StoryCharacterManager.h"
#include "story/TextPreprocessor.h"
#include "telemetry/Cheats.h"
#include "ui/PortraitCache.h"
#include "ui/SkinManager.h"
#include "ui/SoundCache.h"
#include "ui/Sounds.h"
#include "ui/UIResources.h"

namespace Vaskor {
namespace {

// Set by the constructor. The destructor clears it if it still points at the dying root, so a
// newer root built before the old one goes stays registered.
Game* instance = nullptr;

constexpr int kFrameRate = 60;
// The pause between the end of the load and the first run's clock, and
// after the game-opening event.
constexpr float kStartDelay = 0.66f;

}  // namespace

// Both seams get their headless defaults here, so presentation() and screens() can be dereferenced
// from the first moment on.
Game::Game() : presentation_(std::make_unique<Presentation>()), screens_(std::make_unique<GameScreens>()) {
    instance = this;
    Factory::SetGame(this);
}

// The routines go first, while the managers they use still exist.
Game::~Game() {
    StopAll();
    // The sound player may outlive the root in its scene.
    if (sounds) sounds->SetGame(nullptr);
    if (Cheats::game == this) Cheats::game = nullptr;
    // When a second root has been constructed meanwhile, it owns the registration and the
    // factory's pointer; the older one must leave both alone.
    if (instance == this) {
        instance = nullptr;
        Factory::SetGame(nullptr);
    }
}

Game* Game::Get() { return instance; }

void Game::SetPresentation(std::unique_ptr<Presentation> presentation) {
    // A null argument puts the headless default back instead of emptying the pointer, which
    // presentation() dereferences without a check. SetScreens keeps the same rule.
    presentation_ = presentation ? std::move(presentation) : std::make_unique<Presentation>();
}

void Game::SetScreens(std::unique_ptr<GameScreens> screens) {
    screens_ = screens ? std::move(screens) : std::make_unique<GameScreens>();
}

// The developer switches come with the cheats screen.
void Game::StartUp() {
    Engine::App* app = Engine::App::Current();
    if (!app) {
        Engine::Log::Error("[Game] No app is running; the game cannot start.");
        return;
    }
    if (Engine::Scene* scene = Engine::Scene::Current()) rt = &scene->GetCanvas();
    app->SetTargetFrameRate(kFrameRate);
    Cheats::Initialize(*this);
    frameSubscription_ = app->Subscribe(Engine::App::Phase::Update, [this] { Tick(); });
    // The handle is kept because IsLoading() reads it. The routine runs to its first wait inside
    // this call, so the first managers exist when StartUp returns.
    loading_ = Start(Load());
}

void Game::Tick() {
    if (time) time->Tick();
    Imbrel::BackStack::Poll();
}

Engine::Routine Game::Load() {
    co_await LoadNoDependency();

    purse = std::make_unique<Purse>();
    purse->Initialize(this);
    if (sounds) sounds->SetGame(this);
    co_await Engine::NextFrame();

    // The clock exists since LoadNoDependency. Subscribing ahead of the data and the save means
    // that events raised by those steps already reach OnGameEvent, while managers such as bonuses
    // are still null.
    clockSubscription_ = time->onGameEvent.Subscribe([this](GameTime::Event event) { OnGameEvent(event); });
    co_await LoadGameData();

    bonuses = std::make_unique<BonusManager>(this);
    co_await Engine::NextFrame();

    co_await LoadUI();
    co_await OnGameLoaded();
}

// Not built yet: the crash reporter. The usage tracker is not made here:
// Game::tracker stays what its owner set, or null.
Engine::Routine Game::LoadNoDependency() {
    Imbrel::DataEncoder::InitializePattern(Engine::Settings::ScramblePattern());
    challenges = std::make_unique<ChallengeManager>(this);
    decks = std::make_unique<GameDecks>();
    seasonStats = std::make_unique<SeasonStats>();
    seasonStats->Bind(*this);
    situations = std::make_unique<SituationDealer>();
    situationWatcher = std::make_unique<SituationWatcher>();
    time = std::make_unique<GameTime>();
    time->Initialize(this);
    tutorials = std::make_unique<Tutorials>();
    VersionHandler::Initialize(*this);
    co_await Engine::NextFrame();

    endings = std::make_unique<EndingManager>(data.endings, this);
    missions = std::make_unique<Missions>();
    co_await Engine::NextFrame();

    loop = std::make_unique<GameLoop>();
    loop->Initialize(this);
    if (!dayEnd) dayEnd = std::make_unique<DayEndRoutines>();
    co_await Engine::NextFrame();

    skins = std::make_unique<SkinManager>();
    skins->Initialize(this);
    strings = std::make_unique<StringManager>();
    strings->Initialize(*this);
    co_await Engine::NextFrame();
}

Engine::Routine Game::LoadGameData() {
    family = std::make_unique<Family>();
    family->Initialize(this);
    settlement = std::make_unique<Settlement>();
    settlement->Initialize(this);
    co_await Engine::NextFrame();

    // The sins must exist before decks->Initialize below: it passes over the sin tables, without a
    // warning, when game->sins is null.
    sins = std::make_unique<DeadlySins>();
    sins->Initialize(this);
    co_await Engine::NextFrame();

    storyCharManager = std::make_unique<StoryCharacterManager>(this);
    co_await storyCharManager->Initialize();

    co_await decks->Initialize(this);

    situations->Initialize(this);
    co_await Engine::NextFrame();

    co_await PortraitCache::Load();
    co_await SoundCache::Load();
}

Engine::Routine Game::LoadUI() {
    co_await screens().LoadTemplates(*this);
    screens().SpawnTopBar(*this);
    co_await Engine::NextFrame();
    // A null view leaves the pointer as it was, so one set beforehand survives.
    if (IConfessionary* view = screens().SpawnConfessionary(*this)) confessionary = view;
    co_await Engine::NextFrame();
    screens().SpawnParticles(*this);
    co_await Engine::NextFrame();
    screens().InitializeCoins(*this);
}

Engine::Routine Game::OnGameLoaded() {
    std::function<void(bool)> loaded = [this](bool loadedSuccessfully) { OnSaveLoaded(loadedSuccessfully); };
    co_await LoadSave(loaded);
    co_await screens().CloseLoadingScreen(*this);
    if (tracker) tracker->SendGameOpenEvent();
    co_await Engine::WaitSeconds(kStartDelay);
}

// Not a routine itself: it hands back the chosen loader's routine, and OnGameLoaded waits on that
// directly.
Engine::Routine Game::LoadSave(std::function<void(bool)> loaded) {
    if (saveLoader) return saveLoader(this, std::move(loaded));
    return SaveManager::Load(*this, std::move(loaded));
}

void Game::OnSaveLoaded(bool loadedSuccessfully) {
    // A loaded save needs nothing more here. Otherwise the missions are initialized now, and the
    // delayed start runs as a routine of its own, so the start-up does not wait for it.
    if (loadedSuccessfully) return;
    if (missions) missions->Initialize(this);
    Start(DelayStartFirstRun());
}

Engine::Routine Game::DelayStartFirstRun() {
    co_await Engine::WaitSeconds(kStartDelay);
    if (time) time->SetPaused(false);
}

// The order matters: the decks are dealt into fresh pools, and the dealer is reset once those
// pools exist, since decks->Create does not hand it the cards. Without a settlement or its names
// the decks are passed over, but the sins and the dealer are still set up.
void Game::Create() {
    if (sins) sins->Create();
    if (decks && settlement && settlement->names()) decks->Create(this, *settlement->names());
    if (situations) situations->Reset();
}

void Game::Reset() {
    // Animations and routines stop first, so none of them can run on against managers that are
    // half reset.
    if (Engine::Tweens* tweens = Engine::Tweens::Current()) tweens->CancelAll();
    StopAll();
    // The stopped routines cannot clear their own running flags any more.
    if (dayEnd) dayEnd->ClearRunning();
    screens().CloseForReset(*this);

    if (bonuses) bonuses->Reset();
    if (challenges) challenges->Reset();

    // Not owned, so it is dropped before the loop is replaced; results of the finished life find
    // no handler left.
    situationHandler = nullptr;
    loop = std::make_unique<GameLoop>();
    loop->Initialize(this);

    if (decks) decks->Reset();
    if (sins) sins->Reset();
    if (family) family->Reset();
    if (purse) purse->Reset(true);
    if (situations) situations->Reset();
    if (time) time->Reset();
    if (settlement) settlement->Reset();
    if (confessionary) confessionary->Reset();

    if (seasonStats) {
        // The old stats are detached from this root before the assignment destroys them; the new
        // ones are bound in their place.
        seasonStats->Unbind(*this);
        seasonStats = std::make_unique<SeasonStats>();
        seasonStats->Bind(*this);
    }

    // Written after the managers are reset, so the save holds the fresh state. The new loop,
    // initialized further up, is bound last.
    SaveManager::Save(*this);
    loop->Bind();
}

void Game::OnGameEvent(GameTime::Event event) {
    // The managers react before the save below, so what they change on OnWorkEndMenuShown is in
    // it. The season's stats start anew last, so the three managers still see those of the ending
    // season.
    if (challenges) challenges->OnTimeEvent(event);
    if (situations) situations->OnGameEvent(event);
    if (loop) loop->OnTimeEvent(event);
    if (event == GameTime::Event::OnWorkEndMenuShown) {
        SaveManager::Save(*this);
    } else if (event == GameTime::Event::OnSeasonWillStart && seasonStats) {
        seasonStats->OnNewSeasonStart();
    }
}

// A story situation's play count ("timesPlayed") joins the constants with
// the story situations.
void Game::AttachConstants(Yarrik::EvalEngine& engine) {
    try {
        if (purse) engine.SetConstant("Coins", purse->goldCoins);
    } catch (const std::exception& failure) {
        Engine::Log::Warning(std::string("[Game][IYarrikContext] Cannot attach constants: \n") + failure.what());
    }
}

// The current mission's description replaces the default goal once the
// missions exist.
void Game::AttachWildcards(Yarrik::TextPreprocessor& preprocessor) {
    // With no priest alive the key is not set here at all, whereas the default goal below is set
    // on each call.
    if (time && time->currentTry) preprocessor.wildcards["fatherName"] = time->currentTry->name;
    if (time) preprocessor.wildcards["lastDeathReason"] = time->history.GetLastDeathComment();
    preprocessor.wildcards["currentMission"] = "You have no immediate goal... just try to be nice.";
    if (bonuses) preprocessor.wildcards["heartsCost"] = Engine::FormatInt(bonuses->heartsCelebrationCost);
}

void Game::OnLog(const std::string& message) {
    if (debugMessages) Engine::Log::Info(message);
}

bool Game::OnEvent(Yarrik::IYarrikEvent& event) { return yarrikEventHandler.Handle(event); }

bool Game::IsAtSeasonEnd(bool ignoreBuffer) const {
    // Without a created pool the season cannot be at its end. A completed pool with two situations
    // still queued gives false, but true with ignoreBuffer; a missing dealer counts as an empty
    // queue.
    if (!decks || !decks->confessions || !decks->confessions->IsCompleted()) return false;
    return ignoreBuffer || !situations || situations->situationBuffer().queue.empty();
}

float Game::ComputeSeasonCompletedPercent() const {
    int totalPeople = 0;
    int confessedPeople = 0;
    return ComputeSeasonCompletedPercent(totalPeople, confessedPeople);
}

// Confessions drawn ahead that came from the bucket rather than the pool
// could make the count negative; it stops at 0.
float Game::ComputeSeasonCompletedPercent(int& totalPeople, int& confessedPeople) const {
    totalPeople = 0;
    confessedPeople = 0;
    if (!decks || !decks->confessions) return 0;
    decks->confessions->ComputeStats(totalPeople, confessedPeople);
    // Regular confessions waiting in the buffer are taken off the count. With 40 people, 12
    // counted as confessed and 3 of those waiting, 9 remain and the result is 9 / 40 = 0.225.
    if (situations) confessedPeople -= situations->situationBuffer().GetRegularConfessionCount();
    confessedPeople = std::max(0, confessedPeople);
    // Guards the division; both counts have been given back by then.
    if (totalPeople <= 0) return 0;
    return static_cast<float>(confessedPeople) / static_cast<float>(totalPeople);
}

}  // namespace Vaskor
