// Whole priesthoods played by a seeded random player through the real
// screens, headless. Every card is answered left or right at random with
// the pointer; every button a player must press to go on is pressed
// (popups, letters, the end-of-day menu's sleep, the season-end pages' Next,
// the ending page's continue, the title screen's new priest); and now and
// then the player looks around as a person would: opens the pause screen
// from the clock and resumes, taps a gauge for its help, swipes the gauge
// row (those two unlock the clock's pause screen), or visits a village page
// from the end-of-day menu and leaves it with the back key. Every few days
// the game is quit at a moment the player would act and started again from
// its save. Each priesthood is played to its ending, through the ending
// page and back to the title screen, and the next priest begins there (the
// soak ends at the first card of the priest after the last); a priest
// still alive after many days resigns through the pause screen.
//
// Checked all along: every save, the moment it is written, decodes from
// disk into exactly the game's state; every situation the day loop resolves
// is followed by a save before the next card waits; a game started again
// from a working day's save resumes behind the pause screen holding exactly
// the saved state, and logs nothing beyond its templates' warnings; back at
// the title screen after each ending the save holds the game as it stands
// (no living priest, the whole graveyard, the ending counted). The game must
// never stand still (a minute with no card, no button and a stopped clock)
// nor run on without progress (no situation resolved, no clock event, no
// save), and play logs no warning. The soak stops at the first fault.
//
// VASKOR_SOAK_PRIESTHOODS sets the count (1 by default; the full soak is
// 100), VASKOR_SOAK_SEED another seed for the game and the player. The clock
// runs on a coarse fixed step of 0.1 s. The figures are printed at the end,
// with the endings reached and how often.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/GameTime.h"
#include "core/SaveManager.h"
#include "core/Tutorials.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "support/HeadlessGame.h"
#include "support/LogCapture.h"
#include "ui/Clock.h"
#include "ui/MissionView.h"
#include "ui/PauseScreen.h"
#include "ui/SinCategoryThumb.h"
#include "ui/SinCategoryViewChanger.h"
#include "play/PlayScene.h"

namespace {

using TestSupport::HeadlessGame;

constexpr int kFramesPerSecond = 10;
// A minute of game time with nothing to press, no card and the clock standing.
constexpr int kIdleFrames = 60 * kFramesPerSecond;
// Frames with no resolved situation, no clock event and no save: well over
// a working day (about 86 s on the clock) and its night.
constexpr int kNoProgressFrames = 400 * kFramesPerSecond;
// Days after which a living priest resigns.
constexpr int kDayCap = 40;
// One card in this many opens the pause screen first, and closes it again;
// one in this many taps a gauge (its help opens), and one in this many
// swipes over the gauge row (icons and letters swap).
constexpr int kPauseOneIn = 40;
constexpr int kGaugeTapOneIn = 60;
constexpr int kGaugeSwipeOneIn = 60;
// Every this many days the game is quit and started again from its save,
// at a moment the player would act, one such moment in this many.
constexpr int kRestartEveryDays = 4;
constexpr int kRestartOneIn = 8;
constexpr const char* kBackKeyOrder = "[BackStack] The unregistering receiver is not the top-most one.";

int EnvironmentCount(const char* name, int fallback) {
    const char* text = std::getenv(name);
    const int count = text ? std::atoi(text) : 0;
    return count > 0 ? count : fallback;
}
int SoakPriesthoods() { return EnvironmentCount("VASKOR_SOAK_PRIESTHOODS", 1); }
// Another seed plays other priesthoods (for soaks split over processes);
// 0, the default, keeps the play scene's own seeds.
std::uint64_t SoakSeed() { return static_cast<std::uint64_t>(EnvironmentCount("VASKOR_SOAK_SEED", 0)); }

struct Figures {
    int priesthoods = 0;
    int days = 0;
    int situations = 0;
    int saves = 0;
    int answers = 0;
    int pauses = 0;
    int gaugeTaps = 0;
    int pageVisits = 0;
    int pagesOpened = 0;
    int gaugeSwipes = 0;
    int resignations = 0;
    int restarts = 0;
    long long frames = 0;
    std::map<std::string, int> endings;
};

class PriesthoodSoak : public TestSupport::PlayScene {
protected:
    PriesthoodSoak() : player_(4242 + SoakSeed()) {
        if (const std::uint64_t seed = SoakSeed()) {
            random_.Seed(seed * 1000003);
            drawRandom_.Seed(seed * 1000003 + 1);
        }
        Vaskor::SaveManager::debug = true;
    }
    ~PriesthoodSoak() override { Vaskor::SaveManager::debug = false; }

    void Play(int priesthoods) {
        startFrame_ = idleFrame_ = progressFrame_ = app.FrameCount();
        saved_ = Engine::Log::AddHook([this](const std::string& message, const std::string&, Engine::LogType) {
            if (message == "[SaveManager] Game saved.") CheckWrittenSave();
        });
        Start(false);
        ASSERT_TRUE(RunUntil([&] { return CardWaits(); }, kIdleFrames)) << "no first card: " << Situation();
        // What start-up logs (templates and tables) is the content check's
        // business; play is watched from here on.
        for (const std::string& message : HeadlessGame::UnexpectedWarnings(log_)) startUpWarnings.insert(message);
        log_.Clear();
        // Until the priest after the last one has his first card.
        while (figures.priesthoods < priesthoods || !CardWaits()) {
            Step();
            if (HasFailure()) return;
        }
    }

    Figures figures;
    std::map<std::string, int> unexpected;
    std::set<std::string> startUpWarnings;

private:
    // Boots the game (again, from its save, when `restart`) and follows it.
    void Start(bool restart) {
        done_ = {};
        clock_ = {};
        if (restart) {
            Restart();
        } else {
            Boot();
        }
        app.SetTargetFrameRate(kFramesPerSecond);
        done_ = game.onSituationDone.Subscribe([this](Vaskor::ISituation* situation) {
            ++figures.situations;
            lastDone_ = situation ? situation->GetID().value_or("?") + " of type " +
                                        std::to_string(static_cast<int>(situation->type))
                                  : "none";
            ++progress_;
            // The day loop saves after dealing the next situation; the
            // situations promised for a day's or season's end play one after
            // another and their routine saves around them.
            if (game.situationHandler == game.loop.get()) unsavedSituation_ = true;
        });
        clock_ = game.time->onGameEvent.Subscribe([this](Vaskor::GameTime::Event event) {
            ++progress_;
            // The season's close plays what is still promised before it saves.
            if (event == Vaskor::GameTime::Event::OnSeasonWillEnd) unsavedSituation_ = false;
            if (event == Vaskor::GameTime::Event::OnDayEnded) {
                visitedToday_ = false;
                ++figures.days;
                ++daysOfThisPriest_;
                if (figures.days % kRestartEveryDays == 0) restartWanted_ = true;
            }
        });
    }

    // Quits at this moment and starts again from the save on disk. A save
    // taken during a working day resumes behind the pause screen, where the
    // loaded state must be the saved one.
    void RestartFromSave() {
        restartWanted_ = false;
        const std::optional<Engine::Json> tree = HeadlessGame::ReadSave();
        ASSERT_TRUE(tree) << "no save to start again from";
        const bool workingDay =
            (*tree)["time"]["currentTry"].IsObject() &&
            (*tree)["time"]["lastEvent"].AsInt() == static_cast<int>(Vaskor::GameTime::Event::StartWork);
        ++figures.restarts;
        unsavedSituation_ = false;
        resigning_ = false;
        Start(true);
        ASSERT_TRUE(RunUntil([&] { return !game.IsLoading(); }, kIdleFrames)) << "the restarted game did not load";
        // Starting again logs nothing of its own beyond what the templates
        // log (the content check's business, as at the first start); the
        // old scene, freed whole, lets its screens go in the order of its
        // tree rather than the order they took the back key in.
        for (const std::string& message : HeadlessGame::UnexpectedWarnings(log_)) {
            if (message.starts_with("[Template]") || message == kBackKeyOrder) continue;
            ++unexpected["at restart: " + message.substr(0, 200)];
        }
        log_.Clear();
        wasAlive_ = game.time->currentTry.has_value();
        if (!workingDay) return;
        ASSERT_TRUE(RunUntil([] { return Vaskor::PauseScreen::Instance != nullptr; }, kIdleFrames))
            << "the game started again from a working day's save did not resume behind the pause screen; " << Where();
        const Engine::Json now = HeadlessGame::WithoutPlayTime(Vaskor::SaveManager::BuildSaveTree(game));
        EXPECT_EQ(HeadlessGame::FirstDifference(now, HeadlessGame::WithoutPlayTime(*tree)), "")
            << "restart " << figures.restarts << " did not load the saved state";
    }

    // One move of the player, or one frame when there is nothing to do.
    void Step() {
        const bool alive = game.time->currentTry.has_value();
        if (wasAlive_ && !alive) OnEnding();
        wasAlive_ = alive;
        ScanLog();

        if (restartWanted_ && (CardWaits() || PopupButton()) && player_.Range(0, kRestartOneIn) == 0) {
            RestartFromSave();
            return;
        }
        bool acted = true;
        if (Vaskor::PauseScreen* pause = Vaskor::PauseScreen::Instance) {
            acted = TapPauseButton(*pause);
        } else if (Engine::Button* button = PopupButton()) {
            if (endedSinceTitle_ &&
                button == LiveButton<Vaskor::MainMenu>([](auto& title) { return title.newGameBtn.Get(); })) {
                CheckGraveyardSave();
                endedSinceTitle_ = false;
                ++figures.priesthoods;
                daysOfThisPriest_ = 0;
            }
            if (button == EveningMenuSleep() && !visitedToday_) {
                visitedToday_ = true;
                if (player_.Range(0, 2) == 0) {
                    VisitVillagePage();
                    return;
                }
            }
            Tap(*button);
        } else if (CardWaits()) {
            Answer();
        } else {
            acted = false;
        }
        if (!acted) Frame();
        Watch(acted);
    }

    void Answer() {
        EXPECT_FALSE(unsavedSituation_) << "situation " << lastDone_
                                        << " was resolved and the next card came without a save, "
                                        << Where() << ", last clock event "
                                        << Vaskor::GameTime::EventName(game.time->lastTriggeredEvent);
        unsavedSituation_ = false;
        if (daysOfThisPriest_ >= kDayCap && ResignUnlocked()) {
            resigning_ = true;
            OpenPauseScreen();
            return;
        }
        if (player_.Range(0, kPauseOneIn) == 0 && PauseUnlocked()) {
            OpenPauseScreen();
            return;
        }
        if (player_.Range(0, kGaugeTapOneIn) == 0) {
            TapGauge();
            return;
        }
        if (player_.Range(0, kGaugeSwipeOneIn) == 0) SwipeGauges();
        Swipe(player_.Range(0, 2) == 1);
        ++figures.answers;
    }

    bool PauseUnlocked() const { return game.tutorials->IsPlayed(Vaskor::Tutorials::Step::ChangeCategoryView); }
    bool ResignUnlocked() const { return game.tutorials->IsPlayed(Vaskor::Tutorials::Step::FirstNewSeason2); }

    // Taps the clock in the top bar, which opens the pause screen.
    void OpenPauseScreen() {
        std::vector<Vaskor::Clock*> clocks;
        scene_->GetCanvas().GetComponentsInChildren(clocks);
        ASSERT_FALSE(clocks.empty()) << "no clock to tap";
        TapAt(clocks.front()->GetObject().GetTransform());
        ++figures.pauses;
        ASSERT_TRUE(RunUntil([] { return Vaskor::PauseScreen::Instance != nullptr; }, 5))
            << "tapping the clock opened no pause screen: " << Situation();
    }

    // Taps one of the top bar's gauges, which opens its help.
    void TapGauge() {
        std::vector<Vaskor::SinCategoryThumb*> gauges;
        scene_->GetCanvas().GetComponentsInChildren(gauges);
        std::erase_if(gauges, [](Vaskor::SinCategoryThumb* gauge) { return !gauge->button.Get(); });
        ASSERT_FALSE(gauges.empty()) << "no gauge to tap";
        Vaskor::SinCategoryThumb* gauge = gauges[player_.Range(0, static_cast<int>(gauges.size()))];
        TapAt(gauge->button.Get()->GetObject().GetTransform());
        ++figures.gaugeTaps;
    }

    // Swipes sideways over the gauge row, which swaps icons and letters.
    void SwipeGauges() {
        std::vector<Vaskor::SinCategoryViewChanger*> rows;
        scene_->GetCanvas().GetComponentsInChildren(rows);
        ASSERT_FALSE(rows.empty()) << "no gauge row to swipe";
        const Engine::RectTransform& rect = rows.front()->GetObject().GetTransform();
        const Engine::Vector2 reach{rect.GetRect().width * 0.3f, 0};
        const Engine::Vector2 left = rect.TransformPoint(rect.GetRect().Center() - reach);
        const Engine::Vector2 right = rect.TransformPoint(rect.GetRect().Center() + reach);
        Engine::Input& input = app.GetInput();
        input.PointerDown(left);
        Frame();
        for (int step = 1; step <= 4; ++step) {
            input.PointerMove(left + (right - left) * (static_cast<float>(step) / 4));
            Frame();
        }
        input.PointerUp(right);
        Frame();
        ++figures.gaugeSwipes;
    }

    // The end-of-day menu's sleep button while the menu takes taps.
    Engine::Button* EveningMenuSleep() const {
        return LiveButton<Vaskor::DayEndView>(
            [](auto& menu) { return menu.IsAsleep() ? nullptr : menu.sleepBtn.Get(); });
    }

    // From the end-of-day menu, one of the village pages, closed again with
    // the back key; the mission page, which leaves the back key to the menu
    // (where it asks whether to quit), with its close button. A page opens
    // under the menu's page holder.
    void VisitVillagePage() {
        std::vector<Vaskor::DayEndView*> menus;
        scene_->GetCanvas().GetComponentsInChildren(menus);
        ASSERT_FALSE(menus.empty());
        Vaskor::DayEndView& menu = *menus.front();
        Engine::RectTransform* holder = menu.submenusParent.Get();
        Engine::Button* pages[] = {menu.missionBtn.Get(), menu.tavernBtn.Get(), menu.familyBtn.Get(),
                                   menu.financesBtn.Get(), menu.parishBtn.Get()};
        Engine::Button* page = pages[player_.Range(0, 5)];
        if (!holder || !page || !page->IsInteractable()) return;
        const std::size_t before = holder->GetObject().GetChildCount();
        Tap(*page);
        Frames(2 * kFramesPerSecond);
        ++figures.pageVisits;
        if (holder->GetObject().GetChildCount() <= before) return;
        Engine::SceneObject* opened = holder->GetObject().GetChild(holder->GetObject().GetChildCount() - 1);
        const std::string name = opened->GetName();
        Engine::SceneHandle shown = opened->GetHandle();
        std::vector<Vaskor::MissionView*> missions;
        opened->GetComponentsInChildren(missions);
        if (Engine::Button* close = missions.empty() ? nullptr : missions.front()->closeBtn.Get()) {
            Tap(*close);
        } else {
            app.GetInput().PressKey(Engine::Key::Back);
            Frame();
            app.GetInput().ReleaseKey(Engine::Key::Back);
        }
        ASSERT_TRUE(RunUntil([&] { return !shown.Get() || shown.Get()->IsDestroyed(); }, 5 * kFramesPerSecond))
            << "the village page " << name << " did not close; " << Where();
        ++figures.pagesOpened;
    }

    // The last live screen under the root canvas, drawn above the others.
    Engine::SceneObject* TopScreen() const {
        for (std::size_t i = game.rt->GetChildCount(); i-- > 0;) {
            Engine::SceneObject* child = game.rt->GetChild(i);
            if (child && !child->IsDestroyed() && child->IsActiveSelf()) return child;
        }
        return nullptr;
    }

    // Resumes, or resigns when the priest has served his days; false when
    // the button does not take a tap (yet).
    bool TapPauseButton(Vaskor::PauseScreen& pause) {
        Engine::Button* button = pause.resumeBtn.Get();
        if (resigning_) {
            const Engine::SceneObject* resign = pause.GetObject().Find(Vaskor::PauseScreen::kSuicideButtonPath);
            button = resign ? resign->GetComponent<Engine::Button>() : nullptr;
        }
        if (!button || !button->IsInteractable() || pause.GetObject().IsDestroyed()) return false;
        if (resigning_) ++figures.resignations;
        resigning_ = false;
        Tap(*button);
        return true;
    }

    void TapAt(const Engine::RectTransform& rect) {
        const Engine::Vector2 centre = rect.TransformPoint(rect.GetRect().Center());
        app.GetInput().PointerDown(centre);
        Frame();
        app.GetInput().PointerUp(centre);
        Frame();
    }

    // Counts the frames and fails when play stands still (nothing to do
    // and the clock standing) or runs on without progress (no situation
    // resolved, no clock event, no save).
    void Watch(bool acted) {
        const long long frames = app.FrameCount();
        figures.frames = frames - startFrame_;
        const float clockNow = game.time->accum;
        if (acted || clockNow != lastClock_) idleFrame_ = frames;
        lastClock_ = clockNow;
        if (progress_ != lastProgress_) progressFrame_ = frames;
        lastProgress_ = progress_;
        ASSERT_LT(frames - idleFrame_, kIdleFrames)
            << "soft-lock: nothing to press, no card and the clock stands; " << Where();
        ASSERT_LT(frames - progressFrame_, kNoProgressFrames) << "play runs on without progress; " << Where();
    }

    std::string Where() const {
        const Engine::SceneObject* top = TopScreen();
        const Engine::Button* button = PopupButton();
        return "priesthood " + std::to_string(figures.priesthoods + 1) + ", season " +
               std::to_string(game.time->season) + ", day " + std::to_string(game.time->day) + " at " +
               std::to_string(game.time->hours) + ":" + std::to_string(game.time->minutes) + ": " + Situation() +
               ", top screen " + (top ? top->GetName() : "none") + ", button to press " +
               (button ? button->GetObject().GetName() : "none");
    }

    void OnEnding() {
        const auto& graveyard = game.time->history.entries;
        ++figures.endings[graveyard.empty() ? "(no grave)" : graveyard.back().endingID];
        endedSinceTitle_ = true;
    }

    // The save, the moment it is written, holds exactly the game's state.
    void CheckWrittenSave() {
        ++figures.saves;
        ++progress_;
        unsavedSituation_ = false;
        const std::optional<Engine::Json> tree = HeadlessGame::ReadSave();
        ASSERT_TRUE(tree) << "the save does not decode, after " << figures.situations << " situations";
        EXPECT_EQ(HeadlessGame::FirstDifference(*tree, Vaskor::SaveManager::BuildSaveTree(game)), "")
            << "the save does not hold the game's state, after " << figures.situations << " situations";
    }

    // Back at the title screen after an ending: the save holds the game as
    // it stands (no priest alive, every ended priest in the graveyard, the
    // ending counted), play time aside.
    void CheckGraveyardSave() {
        const std::optional<Engine::Json> tree = HeadlessGame::ReadSave();
        ASSERT_TRUE(tree) << "no readable save at the title screen";
        EXPECT_FALSE((*tree)["time"]["currentTry"].IsObject()) << "the save holds a living priest at the title screen";
        EXPECT_EQ(game.time->history.entries.size(), static_cast<std::size_t>(figures.priesthoods + 1));
        const Engine::Json now = HeadlessGame::WithoutPlayTime(Vaskor::SaveManager::BuildSaveTree(game));
        EXPECT_EQ(HeadlessGame::FirstDifference(HeadlessGame::WithoutPlayTime(*tree), now), "")
            << "at the title screen after priesthood " << figures.priesthoods + 1;
    }

    void ScanLog() {
        for (const std::string& message : HeadlessGame::UnexpectedWarnings(log_)) {
            ++unexpected[message.substr(0, 200)];
        }
        log_.Clear();
    }

    TestSupport::LogCapture log_;
    Engine::Random player_;
    Engine::Subscription saved_;
    Engine::Subscription done_;
    Engine::Subscription clock_;
    std::string lastDone_;
    bool wasAlive_ = true;
    bool unsavedSituation_ = false;
    bool resigning_ = false;
    bool visitedToday_ = false;
    bool restartWanted_ = false;
    bool endedSinceTitle_ = false;  // a priest died and the title screen has not yet been left
    int daysOfThisPriest_ = 0;
    long long progress_ = 0;
    long long lastProgress_ = -1;
    float lastClock_ = -1;
    long long idleFrame_ = 0;
    long long progressFrame_ = 0;
    long long startFrame_ = 0;
};

TEST_F(PriesthoodSoak, RandomPriestsPlayToTheirEndingsAndBackToTheTitleScreen) {
    const int wanted = SoakPriesthoods();
    const auto start = std::chrono::steady_clock::now();
    Play(wanted);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::printf("[soak] priesthoods %d, days %d, situations %d, answers %d, saves %d, pauses %d, gauge taps %d, "
                "gauge swipes %d, village pages %d (%d opened), resignations %d, restarts %d, frames %lld, %.1f s\n",
                figures.priesthoods, figures.days, figures.situations, figures.answers, figures.saves, figures.pauses,
                figures.gaugeTaps, figures.gaugeSwipes, figures.pageVisits, figures.pagesOpened, figures.resignations, figures.restarts,
                figures.frames, seconds);
    for (const auto& [id, count] : figures.endings) std::printf("[soak] ending %-32s %d\n", id.c_str(), count);
    for (const std::string& message : startUpWarnings) std::printf("[soak] at start-up: %s\n", message.c_str());
    for (const auto& [message, count] : unexpected) std::printf("[soak] logged %dx: %s\n", count, message.c_str());
    EXPECT_EQ(figures.priesthoods, wanted);
    EXPECT_TRUE(unexpected.empty()) << unexpected.size() << " unexpected warnings, first: "
                                    << (unexpected.empty() ? "" : unexpected.begin()->first);
}

}  // namespace
