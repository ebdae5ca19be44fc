// The whole game, headless, from start-up through working days, with a
// player answering every card. The clock and save checks here deal plain
// confessions from the first card on (the tutorial's stories are left out);
// TutorialGameTest plays the game with them.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/GameLoop.h"
#include "core/GameTime.h"
#include "core/SaveManager.h"
#include "engine/DataFolder.h"
#include "engine/Json.h"
#include "rules/IPerson.h"
#include "rules/Purse.h"
#include "support/HeadlessGame.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using TestSupport::HeadlessGame;
using Event = Vaskor::GameTime::Event;

bool Triggered(const Vaskor::Game& game, Event event) { return game.time->eventTriggered[static_cast<int>(event)]; }

TEST(WholeGame, FirstDayRunsFromStartUpToTheEndOfWork) {
    TestSupport::LogCapture log;
    HeadlessGame headless;
    headless.card.thinkSeconds = 15;  // a slow reader: the day's pool lasts past 14:00
    Vaskor::Game& game = headless.game;
    ASSERT_TRUE(headless.StartUp());
    headless.WithoutTutorialStories();
    ASSERT_TRUE(headless.PriestAlive());
    ASSERT_TRUE(headless.RunUntil([&] { return headless.workdays == 1; }, 120));

    ASSERT_TRUE(headless.RunUntil([&] { return Triggered(game, Event::EndWork); }, headless.FramesPerWorkday() + 60));
    // EndWork pauses the clock at 14:00; the situation in play goes on.
    headless.app.RunFrames(1);
    EXPECT_EQ(game.time->hours, 14);
    EXPECT_TRUE(game.time->isPaused);
    EXPECT_EQ(game.time->day, 1);
    const int dealt = headless.confessionary.broughtIn;
    EXPECT_GE(headless.situations, 3);
    EXPECT_TRUE(game.loop->GetActive());

    // Its answer ends the day instead of dealing another: the next morning
    // is day 2 at 9:00, and its first person is the next one dealt.
    ASSERT_TRUE(headless.RunDay(3000));
    EXPECT_EQ(game.time->day, 2);
    EXPECT_EQ(headless.confessionary.broughtIn, dealt + 1);
    EXPECT_TRUE(HeadlessGame::UnexpectedWarnings(log).empty()) << HeadlessGame::UnexpectedWarnings(log)[0];
}

TEST(WholeGame, DaysAndSeasonsFollowOneAnother) {
    TestSupport::LogCapture log;
    HeadlessGame headless({.seed = 5});
    Vaskor::Game& game = headless.game;
    ASSERT_TRUE(headless.StartUp());
    ASSERT_TRUE(headless.RunUntil([&] { return headless.workdays == 1; }, 120));
    std::vector<int> seasonsSeen;
    for (int day = 0; day < 8; ++day) {
        const int before = headless.situations;
        ASSERT_TRUE(headless.RunDay(2 * headless.FramesPerWorkday())) << "day " << day;
        EXPECT_GT(headless.situations, before) << "day " << day;
        seasonsSeen.push_back(game.time->season);
    }
    // Short seasons end before 14:00, longer ones last several days.
    EXPECT_GT(game.time->season + static_cast<int>(game.time->history.entries.size()), 1);
    EXPECT_TRUE(HeadlessGame::UnexpectedWarnings(log).empty()) << HeadlessGame::UnexpectedWarnings(log)[0];
}

// Each situation's save, loaded by a new root, writes back the tree it
// loaded; play then goes on from the loaded game.
TEST(WholeGame, EverySituationsSaveLoadsBackIntoTheSameState) {
    TestSupport::LogCapture log;
    TestSupport::TempFolder folder;
    std::optional<Engine::Json> saved;
    for (int situation = 0; situation < 10; ++situation) {
        HeadlessGame headless({.seed = 20u + static_cast<unsigned>(situation)}, folder.Path());
        std::optional<Engine::Json> loaded;
        headless.screens->onPauseScreen = [&](Vaskor::Game& game) { loaded = Vaskor::SaveManager::BuildSaveTree(game); };
        ASSERT_TRUE(headless.StartUp());
        if (!saved) headless.WithoutTutorialStories();  // a new game
        if (saved) {
            ASSERT_TRUE(loaded) << "situation " << situation << ": the loaded day did not resume";
            EXPECT_EQ(HeadlessGame::FirstDifference(HeadlessGame::WithoutPlayTime(*loaded),
                                                    HeadlessGame::WithoutPlayTime(*saved)),
                      "")
                << "situation " << situation;
        }
        // Play up to the next answer that deals another situation, and take
        // the save it left at that moment.
        saved.reset();
        Engine::Subscription answer = headless.card.onAnswered.Subscribe([&](bool) {
            if (saved || !headless.game.loop->GetActive()) return;
            saved = HeadlessGame::ReadSave();
            ASSERT_TRUE(saved);
            EXPECT_EQ(HeadlessGame::FirstDifference(*saved, Vaskor::SaveManager::BuildSaveTree(headless.game)), "");
        });
        ASSERT_TRUE(headless.RunUntil([&] { return saved.has_value(); }, 3000)) << "situation " << situation;
    }
    EXPECT_TRUE(HeadlessGame::UnexpectedWarnings(log).empty()) << HeadlessGame::UnexpectedWarnings(log)[0];
}

// A first run starts work on its own clock; a loaded game resumes behind the
// pause screen with the person who was in the confessional.
TEST(WholeGame, FirstRunAndLoadedGameStartDifferently) {
    TestSupport::LogCapture log;
    TestSupport::TempFolder folder;
    std::string personInPlay;
    {
        HeadlessGame first({.seed = 3}, folder.Path());
        ASSERT_FALSE(Engine::DataFolder::Exists(Vaskor::SaveManager::saveFile));
        ASSERT_TRUE(first.StartUp());
        first.WithoutTutorialStories();
        EXPECT_EQ(first.screens->pauseScreens, 0);
        EXPECT_EQ(first.screens->titleScreens, 0);
        ASSERT_TRUE(first.RunUntil([&] { return first.workdays == 1; }, 120));
        EXPECT_EQ(first.confessionary.broughtIn, 1);
        ASSERT_TRUE(first.RunUntil([&] { return first.card.answered == 2; }, 2000));
        personInPlay = first.game.loop->GetActive()->GetPerson()->GetFullName();
    }
    HeadlessGame loaded({.seed = 4}, folder.Path());
    ASSERT_TRUE(loaded.StartUp());
    EXPECT_EQ(loaded.screens->pauseScreens, 1);
    EXPECT_EQ(loaded.screens->titleScreens, 0);
    EXPECT_EQ(loaded.workdays, 0);  // the day was under way: no second StartWork
    ASSERT_EQ(loaded.confessionary.broughtIn, 1);
    EXPECT_EQ(loaded.confessionary.current()->GetFullName(), personInPlay);
    EXPECT_FALSE(loaded.game.time->isPaused);
    ASSERT_TRUE(loaded.RunUntil([&] { return loaded.card.answered == 1; }, 2000));
    EXPECT_EQ(loaded.situations, 1);
    EXPECT_TRUE(HeadlessGame::UnexpectedWarnings(log).empty()) << HeadlessGame::UnexpectedWarnings(log)[0];
}

}  // namespace
