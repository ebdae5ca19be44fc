/*
 * Checks what the root game object does once it is started: resetting, saving, counting a season,
 * judging its end and feeding the story text. The fixture brings a headless game to the point
 * before its first working day. The tests then set the clock, purse, pool or queue directly, call
 * the game or its clock, and read the result from the parts or from the save file. The save file
 * is deleted before the saving steps, so that what is read back must be new.
 */
#include "core/Game.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/GameDecks.h"
#include "core/GameEventInterrupt.h"
#include "core/GameLoop.h"
#include "core/GameTime.h"
#include "core/IDayEndRoutines.h"
#include "core/RandomSituation.h"
#include "core/SaveManager.h"
#include "core/SeasonStats.h"
#include "core/SituationDealer.h"
#include "core/Tutorials.h"
#include "engine/DataFolder.h"
#include "rules/ConfessionPool.h"
#include "rules/Purse.h"
#include "story/EvalEngine.h"
#include "story/TextPreprocessor.h"
#include "support/HeadlessGame.h"
#include "support/LogCapture.h"

namespace {

using Vaskor::Game;
using Vaskor::GameTime;

// End-of-day routines that never run but note when their runs are forgotten.
class NotingDayEnd : public Vaskor::IDayEndRoutines {
public:
    Engine::Routine EndDay(Game&) override { return {}; }
    Engine::Routine EndDayFromMenu(Game&) override { return {}; }
    Engine::Routine EndSeason(Game&) override { return {}; }
    Engine::Routine EndSeasonFromScreens(Game&) override { return {}; }
    // The one call that is counted; the reset test reads it to see that pending end-of-day runs
    // were dropped.
    void ClearRunning() override { ++cleared; }
    int cleared = 0;
};

// Never finishes by itself, so its handle can report done just when something stops it from
// outside.
Engine::Routine WaitForever() {
    for (;;) co_await Engine::NextFrame();
}

// A started game, just before its first working day.
class StartedGame : public ::testing::Test {
protected:
    StartedGame() {
        EXPECT_TRUE(headless.StartUp());
        log.Clear();
    }
    std::vector<int> Counters() const {
        const Vaskor::SeasonStats& stats = *game.seasonStats;
        return {stats.peopleConfessed, stats.peopleForgiven, stats.peoplePunished, stats.storiesPlayed,
                stats.specialEventsPlayed};
    }
    void DrawFromThePool(int count) {
        // The drawn entries are thrown away; the tests need the pool's progress and nothing else.
        for (int i = 0; i < count; ++i) game.decks->confessions->Draw(nullptr);
    }

    // The order of these three matters: the capture exists before the game is built, and the
    // reference needs headless to exist.
    TestSupport::LogCapture log;
    TestSupport::HeadlessGame headless;
    Game& game = headless.game;
};

TEST_F(StartedGame, ResetStopsEveryRoutineAndStartsAFreshGameWithoutAPriest) {
    auto dayEnd = std::make_unique<NotingDayEnd>();
    // Ownership moves to the game, so this plain pointer is kept for reading the count. It stays
    // valid as long as Reset keeps the same object.
    NotingDayEnd* noted = dayEnd.get();
    game.dayEnd = std::move(dayEnd);
    const Engine::RoutineHandle running = game.Start(WaitForever());
    game.loop->interrupts.Schedule(Vaskor::GameEventInterrupt{}, Vaskor::LoopInterrupts::Point::BeforeDayStart);
    game.seasonStats->peopleForgiven = 4;
    game.tutorials->Complete(Vaskor::Tutorials::Step::Wife);
    game.purse->goldCoins = -7;
    // Closes the current life before the reset, which leaves one history entry that has to survive
    // it.
    game.time->OnPriesthoodEnd("Poverty");
    Engine::DataFolder::Delete(Vaskor::SaveManager::saveFile);

    game.Reset();

    EXPECT_TRUE(running.IsDone());
    EXPECT_EQ(noted->cleared, 1);
    // Compared with the loop as it is after the reset; a handler still set to a replaced loop
    // would fail here.
    EXPECT_EQ(game.situationHandler, game.loop.get());
    EXPECT_EQ(game.loop->interrupts.PeekRoutineCount(Vaskor::LoopInterrupts::Point::BeforeDayStart), 0);
    EXPECT_EQ(Counters(), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_FALSE(game.time->currentTry.has_value());
    EXPECT_EQ(game.time->history.entries.size(), 1u);
    // Played tutorials and the history outlast a reset, while the purse, the interrupts and the
    // season counters start over.
    EXPECT_TRUE(game.tutorials->IsPlayed(Vaskor::Tutorials::Step::Wife));
    EXPECT_EQ(game.purse->goldCoins, Vaskor::Purse::kStartingGold);

    const auto saved = TestSupport::HeadlessGame::ReadSave();
    ASSERT_TRUE(saved.has_value());
    // With no priest alive the key is left out of the save altogether.
    EXPECT_FALSE((*saved)["time"].Has("currentTry"));

    // The new season statistics are the ones bound to the root.
    auto forgiven = std::make_shared<Vaskor::RandomSituation>();
    forgiven->result = Vaskor::ISituation::Result::Forgiven;
    game.onSituationDone.Invoke(forgiven.get());
    // A value of 0 would mean that the statistics object was replaced without being bound to the
    // event again.
    EXPECT_EQ(game.seasonStats->peopleForgiven, 1);
}

TEST_F(StartedGame, TheEndOfDayMenuSavesTheGame) {
    Engine::DataFolder::Delete(Vaskor::SaveManager::saveFile);
    game.time->OnDayEndedShown();
    const auto saved = TestSupport::HeadlessGame::ReadSave();
    ASSERT_TRUE(saved.has_value());
    // The event has to be recorded before the save is written, otherwise the file would name the
    // previous one.
    EXPECT_EQ((*saved)["time"]["lastEvent"].AsInt(), static_cast<int>(GameTime::Event::OnWorkEndMenuShown));
}

TEST_F(StartedGame, ANewSeasonZeroesTheSeasonCounters) {
    game.seasonStats->peopleConfessed = 3;
    game.seasonStats->storiesPlayed = 2;
    game.time->AdvanceSeason();
    EXPECT_EQ(Counters(), (std::vector<int>{0, 0, 0, 0, 0}));
    // The clock's season change also marks this tutorial step as played.
    EXPECT_TRUE(game.tutorials->IsPlayed(Vaskor::Tutorials::Step::FirstNewSeason));
}

TEST_F(StartedGame, TheSeasonEndsWhenThePoolIsDoneAndNothingWaitsInTheQueue) {
    // The pool still has entries, so the season goes on even with the flag that leaves the queue
    // out of account.
    EXPECT_FALSE(game.IsAtSeasonEnd(true));
    DrawFromThePool(game.decks->confessions->Count());
    ASSERT_TRUE(game.decks->confessions->IsCompleted());
    EXPECT_TRUE(game.IsAtSeasonEnd(false));

    game.situations->situationBuffer().queue.push_back(std::make_shared<Vaskor::RandomSituation>());
    // Someone already drawn and waiting keeps the season open, unless the caller passes true to
    // ignore the queue.
    EXPECT_FALSE(game.IsAtSeasonEnd(false));
    EXPECT_TRUE(game.IsAtSeasonEnd(true));
}

TEST_F(StartedGame, TheSeasonFractionLeavesOutWhatIsDrawnAheadAndGuardsAnEmptyPool) {
    const int size = game.decks->confessions->Count();
    // Three draws must not finish the pool, or the fraction below would not be partial.
    ASSERT_GT(size, 3);
    DrawFromThePool(3);
    game.situations->situationBuffer().queue.push_back(std::make_shared<Vaskor::RandomSituation>());

    int total = 0;
    int confessed = 0;
    // People in the queue are drawn but not yet heard, so they are subtracted: 3 drawn less 1
    // waiting is 2. With a pool of 10 that gives 0.2.
    EXPECT_FLOAT_EQ(game.ComputeSeasonCompletedPercent(total, confessed), 2.0f / static_cast<float>(size));
    // Count is the full size of the pool and does not shrink as entries are drawn.
    EXPECT_EQ(total, size);
    EXPECT_EQ(confessed, 2);
    EXPECT_FLOAT_EQ(game.ComputeSeasonCompletedPercent(), 2.0f / static_cast<float>(size));

    // More drawn ahead than drawn from the pool (promised villagers) stops at 0.
    for (int i = 0; i < 4; ++i) {
        game.situations->situationBuffer().queue.push_back(std::make_shared<Vaskor::RandomSituation>());
    }
    // Five now wait against three drawn, and 3 - 5 = -2 is held at 0, in the count as well as in
    // the fraction.
    EXPECT_FLOAT_EQ(game.ComputeSeasonCompletedPercent(total, confessed), 0);
    EXPECT_EQ(confessed, 0);

    // A pool of size 0 would make the fraction a division by zero; the result must be a plain 0.
    game.decks->confessions = std::make_unique<Vaskor::ConfessionPool>();
    game.situations->situationBuffer().queue.clear();
    EXPECT_FLOAT_EQ(game.ComputeSeasonCompletedPercent(total, confessed), 0);
    EXPECT_EQ(total, 0);
}

TEST_F(StartedGame, TheStoryEngineSeesTheCoinsAndThePriest) {
    game.purse->goldCoins = 12;
    Yarrik::EvalEngine engine;
    game.AttachConstants(engine);
    EXPECT_DOUBLE_EQ(engine.Evaluate("Coins"), 12);

    Yarrik::TextPreprocessor text;
    game.AttachWildcards(text);
    EXPECT_EQ(text.wildcards.at("fatherName"), game.time->currentTry->name);
    EXPECT_EQ(text.wildcards.at("lastDeathReason"), "Nobody died yet...");
    EXPECT_EQ(text.wildcards.at("currentMission"), "You have no immediate goal... just try to be nice.");
    // Wildcards are text to be put into sentences, so the cost is compared as a string.
    EXPECT_EQ(text.wildcards.at("heartsCost"), "8");

    game.time->OnPriesthoodEnd("Poverty");
    // A fresh preprocessor, so that a fatherName attached while the priest lived cannot linger and
    // hide a missing check for a living priest.
    Yarrik::TextPreprocessor afterDeath;
    game.AttachWildcards(afterDeath);
    EXPECT_FALSE(afterDeath.wildcards.count("fatherName"));
    EXPECT_EQ(afterDeath.wildcards.at("lastDeathReason"), "Poverty");
    // The game is its own runner for the story engine's routines.
    EXPECT_EQ(game.GetRunner(), &game);
}

}  // namespace
