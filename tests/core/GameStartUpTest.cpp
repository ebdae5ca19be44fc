#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/Game.h"
#include "core/GameDecks.h"
#include "core/GameLoop.h"
#include "core/GameScreens.h"
#include "core/GameTime.h"
#include "core/SaveManager.h"
#include "core/SeasonStats.h"
#include "core/SituationDealer.h"
#include "core/Tutorials.h"
#include "engine/App.h"
#include "engine/DataFolder.h"
#include "engine/Random.h"
#include "rules/BonusManager.h"
#include "rules/ChallengeManager.h"
#include "story/StoryCharacterManager.h"
#include "rules/DeadlySins.h"
#include "rules/Family.h"
#include "rules/Purse.h"
#include "support/LogCapture.h"
#include "support/MetersGame.h"
#include "support/TempFolder.h"

namespace {

using Vaskor::Game;

// Screens that note the frame on which start-up asked for each of them.
class NotingScreens : public Vaskor::GameScreens {
public:
    explicit NotingScreens(std::map<std::string, std::int64_t>& frames) : frames_(frames) {}
    void SpawnTopBar(Game&) override { Note("topBar"); }
    Vaskor::IConfessionary* SpawnConfessionary(Game&) override {
        Note("confessionary");
        // Start-up has to carry on without a confessionary here, since the later steps are still
        // expected.
        return nullptr;
    }
    void SpawnParticles(Game&) override { Note("particles"); }
    void InitializeCoins(Game&) override { Note("coins"); }
    Engine::Routine CloseLoadingScreen(Game&) override {
        Note("loadingScreen");
        // An empty routine gives start-up nothing to wait for, so closing the screen adds no
        // frames to the timetable.
        return {};
    }

private:
    // Overwrites, unlike the observer's note below, so a step asked for twice would show its later
    // frame and break the timetable.
    void Note(const std::string& what) { frames_[what] = Engine::App::FrameCount(); }
    std::map<std::string, std::int64_t>& frames_;
};

// A headless root started in an empty data folder with the shipped
// tables, a stand-in save that reports a first run (or a loaded game), and
// a note of the frame on which each step's result first appeared.
class StartUp : public ::testing::Test {
protected:
    StartUp() : random_(3) {
        Engine::DataFolder::SetPath(data_.Path());
        Engine::Random::SetShared(&random_);
    }
    // Both settings are global and refer to members of this fixture. The destructor body runs
    // before the members are destroyed, so neither is left pointing at them.
    ~StartUp() override {
        Engine::Random::SetShared(nullptr);
        Engine::DataFolder::SetPath({});
    }

    void Run(bool saveLoaded) {
        game.data = TestSupport::ShippedData();
        game.SetScreens(std::make_unique<NotingScreens>(frames));
        game.saveLoader = [this, saveLoaded](Game* root, std::function<void(bool)> loaded) -> Engine::Routine {
            frames["save"] = Engine::App::FrameCount();
            // Done for both values of saveLoaded, so the two tests differ just in what start-up is
            // told through loaded.
            Vaskor::SaveManager::OnFirstTime(*root);
            loaded(saveLoaded);
            return {};
        };
        // Observing in LateUpdate gives a result created earlier in a frame the number of that
        // same frame.
        listener = app.Subscribe(Engine::App::Phase::LateUpdate, [this] { Observe(); });
        game.StartUp();
        // No frame has run yet, so this call is what puts the clock and the decks at frame 0.
        Observe();
        // The cap ends a run in which work never starts. The first test expects work at frame 54 +
        // c + d, so c + d can grow to about 146 before 200 is too low.
        for (int frame = 0; frame < 200 && !frames.count("startWork"); ++frame) app.RunFrames(1);
    }

    void Observe() {
        const auto note = [this](const std::string& what, bool happened) {
            // Keeps the first sighting; the conditions stay true on later frames and would
            // otherwise move the number along.
            if (happened && !frames.count(what)) frames[what] = Engine::App::FrameCount();
        };
        note("time", game.time != nullptr);
        note("decks", game.decks != nullptr);
        note("loop", game.loop != nullptr);
        note("purse", game.purse != nullptr);
        note("family", game.family != nullptr);
        note("sins", game.sins != nullptr);
        note("deckTable", game.decks && !game.decks->decks.empty());
        note("bonuses", game.bonuses != nullptr);
        // Requires the clock as well, so that a root which has not begun loading does not count as
        // loaded.
        note("loaded", frames.count("time") && !game.IsLoading());
        note("unpaused", game.time && !game.time->isPaused);
        note("startWork", game.time && game.time->eventTriggered[static_cast<int>(Vaskor::GameTime::Event::StartWork)]);
    }

    // Counts the decks that cost start-up a frame each; selector decks are left out, or the
    // timetable would come out too late.
    int DealtDecks() const {
        int count = 0;
        for (const auto& deck : game.decks->decks) count += deck->isSelector ? 0 : 1;
        return count;
    }

    std::int64_t Characters() const { return static_cast<std::int64_t>(game.storyCharManager->characters().size()); }

    TestSupport::TempFolder data_;
    Engine::Random random_;
    TestSupport::LogCapture log_;
    Engine::App app;
    Game game;
    Engine::Subscription listener;
    std::map<std::string, std::int64_t> frames;
};

TEST_F(StartUp, EachStepTakesItsFramesOnAFirstRun) {
    Run(false);
    const std::int64_t d = DealtDecks();
    // With no decks the d in the timetable would prove nothing.
    ASSERT_GT(d, 0);
    // The story characters are initialised one a frame, before the decks table.
    const std::int64_t c = Characters();

    // Frame 0 is the creation of the root, before any frame has run.
    const std::map<std::string, std::int64_t> expected = {
        {"time", 0},
        {"decks", 0},
        {"loop", 2},
        {"purse", 4},
        {"family", 5},
        {"sins", 6},
        {"deckTable", 7 + c},
        {"bonuses", 9 + c + d},
        {"topBar", 10 + c + d},
        {"confessionary", 11 + c + d},
        {"particles", 12 + c + d},
        {"coins", 13 + c + d},
        {"save", 13 + c + d},
        {"loadingScreen", 13 + c + d},
        // 0.66 s after the load: 40 frames at 60 frames a second.
        {"loaded", 53 + c + d},
        {"unpaused", 53 + c + d},
        {"startWork", 54 + c + d}};
    // The maps must match exactly, so a missing or extra step fails too. With c = 3 and d = 10,
    // for instance, the deck table is due at frame 10, the bonuses at 22, the save at 26, the end
    // of loading at 66 and the start of work at 67.
    EXPECT_EQ(frames, expected);

    EXPECT_EQ(app.TargetFrameRate(), 60);
    ASSERT_TRUE(game.time->currentTry.has_value());
    EXPECT_EQ(game.situationHandler, game.loop.get());
    EXPECT_NE(game.seasonStats, nullptr);
    EXPECT_NE(game.tutorials, nullptr);
    EXPECT_NE(game.challenges, nullptr);
    EXPECT_NE(game.dayEnd, nullptr);
}

TEST_F(StartUp, ALoadedGameKeepsTheClockAsTheLoadLeftIt) {
    Run(true);
    const std::int64_t d = DealtDecks();
    // The delay after the load is the same as on a first run; what differs is that start-up leaves
    // the clock paused.
    EXPECT_EQ(frames.at("loaded"), 53 + Characters() + d);
    EXPECT_FALSE(frames.count("unpaused"));
    EXPECT_TRUE(game.time->isPaused);
}

TEST(StartUpWithoutApp, RefusesWithAnError) {
    TestSupport::LogCapture log;
    Game game;
    // A plain TEST, because the fixture owns an app. Start-up must give up before it creates
    // anything, which the null clock shows.
    game.StartUp();
    EXPECT_TRUE(log.Contains("[Game] No app is running; the game cannot start."));
    EXPECT_EQ(game.time, nullptr);
}

}  // namespace
