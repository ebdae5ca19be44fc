// Many days of headless play with random answers. After every answer the
// save on disk must decode, and a save written by that answer must hold
// exactly the game's state; every few days the game is started again from
// its save, which must load back into the state it holds. No day may stall
// (each must end within its frames), and nothing may be logged as a warning
// beyond what ordinary headless play logs.
//
// 20 days by default; VASKOR_SOAK_DAYS sets another count (the full soak is
// 200). The clock runs on a coarse fixed step of 0.1 s.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/GameLoop.h"
#include "core/GameTime.h"
#include "core/SaveManager.h"
#include "engine/App.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Json.h"
#include "support/HeadlessGame.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using TestSupport::HeadlessGame;

constexpr int kFramesPerSecond = 10;
constexpr int kRestartEveryDays = 5;

int SoakDays() {
    const char* text = std::getenv("VASKOR_SOAK_DAYS");
    const int days = text ? std::atoi(text) : 0;
    return days > 0 ? days : 20;
}

struct SoakFigures {
    int days = 0;
    int situations = 0;
    int saves = 0;
    int saveChecks = 0;
    int restarts = 0;
    int lives = 0;
    int seasons = 0;
    int nights = 0;
    long long frames = 0;
};

class Soak {
public:
    explicit Soak(int days)
        : days_(days),
          saves_(Engine::Log::AddHook([this](const std::string& message, const std::string&, Engine::LogType) {
              if (message != "[SaveManager] Game saved.") return;
              ++figures.saves;
              lastSaveFrame_ = Engine::App::FrameCount();
          })) {
        Vaskor::SaveManager::debug = true;
    }
    ~Soak() {
        game_.reset();
        Vaskor::SaveManager::debug = false;
    }

    void Run() {
        Boot();
        const int budget = 2 * game_->FramesPerWorkday() + 60 * kFramesPerSecond;
        int framesToday = 0;
        int lastDay = Workdays();
        while (Workdays() <= days_) {
            game_->app.RunFrames(1);
            ++figures.frames;
            if (Workdays() != lastDay) {
                lastDay = Workdays();
                framesToday = 0;
                ScanLog();
                if (lastDay % kRestartEveryDays == 0) restartWanted_ = true;
            }
            ASSERT_LE(++framesToday, budget) << "day " << lastDay << " did not end: " << State();
            if (restartNow_) Restart();
            if (::testing::Test::HasFatalFailure()) return;
        }
        ScanLog();
        figures.days = days_;
        figures.lives += game_->LivesEnded();
    }

    SoakFigures figures;
    std::vector<std::string> unexpected;

private:
    int Workdays() const { return earlierWorkdays_ + game_->workdays; }

    void Boot() {
        const std::uint64_t seed = 1000 + static_cast<std::uint64_t>(figures.restarts);
        game_ = std::make_unique<HeadlessGame>(HeadlessGame::Options{seed, kFramesPerSecond}, folder_.Path());
        // Readers fast and slow: some seasons end before 14:00, others last days.
        game_->card.thinkSeconds = 2;
        game_->card.thinkSpread = 28;
        game_->screens->onPauseScreen = [this](Vaskor::Game& game) { CheckLoaded(game); };
        answered_ = game_->card.onAnswered.Subscribe([this](bool) { CheckSave(); });
        seasons_ = game_->game.onSituationDone.Subscribe([this](Vaskor::ISituation*) { ++figures.situations; });
        ASSERT_TRUE(game_->StartUp());
        clock_ = game_->game.time->onGameEvent.Subscribe([this](Vaskor::GameTime::Event event) {
            if (event == Vaskor::GameTime::Event::OnSeasonWillEnd) ++figures.seasons;
            if (event == Vaskor::GameTime::Event::OnDayEnded) ++figures.nights;
        });
    }

    // A save taken after an answer that dealt the next situation resumes
    // behind the pause screen, where the loaded state is compared.
    void Restart() {
        restartNow_ = false;
        restartWanted_ = false;
        loadedFrom_ = HeadlessGame::ReadSave();
        ASSERT_TRUE(loadedFrom_);
        const std::string savedAt = (*loadedFrom_)["time"]["lastEvent"].Text() + " at " +
                                    (*loadedFrom_)["time"]["hours"].Text() + ":" + (*loadedFrom_)["time"]["minutes"].Text();
        earlierWorkdays_ += game_->workdays;
        figures.lives += game_->LivesEnded();
        ++figures.restarts;
        game_.reset();
        Boot();
        EXPECT_FALSE(loadedFrom_) << "the restarted game did not resume its working day (saved at event " << savedAt
                                  << ")";
        loadedFrom_.reset();
    }

    void CheckLoaded(Vaskor::Game& game) {
        if (!loadedFrom_) return;
        EXPECT_EQ(HeadlessGame::FirstDifference(HeadlessGame::WithoutPlayTime(Vaskor::SaveManager::BuildSaveTree(game)),
                                                HeadlessGame::WithoutPlayTime(*loadedFrom_)),
                  "")
            << "restart " << figures.restarts;
        loadedFrom_.reset();
    }

    void CheckSave() {
        // The first situation of a new game may take several answers before
        // anything is saved.
        auto bytes = Engine::DataFolder::Exists(Vaskor::SaveManager::saveFile)
                         ? Engine::DataFolder::ReadAllBytes(Vaskor::SaveManager::saveFile)
                         : std::nullopt;
        if (!bytes) {
            EXPECT_TRUE(lastBytes_.empty()) << "the save disappeared";
            return;
        }
        ++figures.saveChecks;
        const std::optional<Engine::Json> tree = Vaskor::SaveManager::DecodeFile(*bytes);
        ASSERT_TRUE(tree) << "the save does not decode after situation " << figures.situations;
        // A save written by this answer holds the state it left.
        if (lastSaveFrame_ == Engine::App::FrameCount()) {
            EXPECT_EQ(HeadlessGame::FirstDifference(*tree, Vaskor::SaveManager::BuildSaveTree(game_->game)), "")
                << "after situation " << figures.situations;
        }
        lastBytes_ = std::move(*bytes);
        // Restarted from a save taken during the working day (not at a day's
        // or season's end, which resume into their routines).
        const bool workingDay =
            (*tree)["time"]["lastEvent"].AsInt() == static_cast<int>(Vaskor::GameTime::Event::StartWork);
        if (restartWanted_ && workingDay && game_->game.loop->GetActive() && game_->PriestAlive()) restartNow_ = true;
    }

    void ScanLog() {
        for (std::string& message : HeadlessGame::UnexpectedWarnings(log_)) unexpected.push_back(std::move(message));
        log_.Clear();
    }

    std::string State() const {
        const Vaskor::Game& game = game_->game;
        return "day " + std::to_string(game.time->day) + " " + std::to_string(game.time->hours) + ":" +
               std::to_string(game.time->minutes) + (game.time->isPaused ? " paused" : "") +
               (game_->PriestAlive() ? "" : " no priest") + (game.loop->GetActive() ? " situation in play" : "") +
               (game_->card.IsWaiting() ? " card waiting" : "") +
               (game.confessionary->current() ? " person present" : "");
    }

    const int days_;
    Engine::Subscription saves_;
    std::int64_t lastSaveFrame_ = -1;
    TestSupport::LogCapture log_;
    TestSupport::TempFolder folder_;
    std::unique_ptr<HeadlessGame> game_;
    int earlierWorkdays_ = 0;
    bool restartWanted_ = false;
    bool restartNow_ = false;
    std::optional<Engine::Json> loadedFrom_;
    std::vector<std::uint8_t> lastBytes_;
    Engine::Subscription answered_;
    Engine::Subscription seasons_;
    Engine::Subscription clock_;
};

TEST(Soak, DaysOfRandomPlayKeepALoadableSaveAndNeverStall) {
    const auto start = std::chrono::steady_clock::now();
    Soak soak(SoakDays());
    soak.Run();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    const SoakFigures& f = soak.figures;
    std::cout << "[soak] days " << f.days << ", situations " << f.situations << ", saves " << f.saves
              << ", save checks " << f.saveChecks << ", restarts " << f.restarts << ", lives ended " << f.lives
              << ", seasons ended " << f.seasons << ", nights " << f.nights << ", frames " << f.frames << ", " << seconds << " s\n";
    EXPECT_TRUE(soak.unexpected.empty()) << soak.unexpected.size() << " unexpected, first: " << soak.unexpected[0];
    EXPECT_GT(f.situations, 3 * f.days);
    EXPECT_GT(f.nights, 0);
    EXPECT_GT(f.seasons, 0);
    EXPECT_GT(f.saves, f.days);
}

}  // namespace
