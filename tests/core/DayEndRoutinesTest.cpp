#include "core/DayEndRoutines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/Game.h"
#include "core/GameLoop.h"
#include "core/GameTime.h"
#include "rules/Family.h"
#include "support/HeadlessGame.h"
#include "support/LogCapture.h"

namespace {

using TestSupport::HeadlessGame;
using Event = Vaskor::GameTime::Event;

// A headless game at the end of its first working day's first card.
struct EveningGame : HeadlessGame {
    EveningGame() {
        EXPECT_TRUE(StartUp());
        EXPECT_TRUE(RunUntil([this] { return card.IsWaiting(); }, 2000));
        clock = game.time->onGameEvent.Subscribe([this](Event event) { events.push_back(event); });
        game.time->JumpToEndOfWork();
    }
    Vaskor::DayEndRoutines& routines() { return static_cast<Vaskor::DayEndRoutines&>(*game.dayEnd); }
    int Count(Event event) const { return static_cast<int>(std::count(events.begin(), events.end(), event)); }

    TestSupport::LogCapture quiet;
    std::vector<Event> events;
    Engine::Subscription clock;
};

TEST(DayEndRoutines, ASecondStartWhileOneRunsIsRefused) {
    TestSupport::LogCapture log;
    EveningGame headless;
    Vaskor::Game& game = headless.game;
    ASSERT_TRUE(headless.RunUntil([&] { return headless.routines().IsDayEndRunning(); }, 600));
    game.Start(game.dayEnd->EndDay(game));
    EXPECT_TRUE(log.Contains("[EndDayRoutine] Was marked as already running..."));

    ASSERT_TRUE(headless.RunDay(600));
    EXPECT_FALSE(headless.routines().IsDayEndRunning());
    EXPECT_EQ(headless.Count(Event::OnWorkEndMenuShown), 1);
    EXPECT_EQ(headless.Count(Event::OnDayEnded), 1);
    EXPECT_EQ(game.time->day, 2);
}

TEST(DayEndRoutines, ARunStoppedFromOutsideIsNoLongerRunning) {
    EveningGame headless;
    Vaskor::Game& game = headless.game;
    ASSERT_TRUE(headless.RunUntil([&] { return headless.routines().IsDayEndRunning(); }, 600));
    game.StopAll();
    EXPECT_FALSE(headless.routines().IsDayEndRunning());

    game.Start(game.dayEnd->EndDay(game));
    ASSERT_TRUE(headless.RunDay(600));
    EXPECT_EQ(game.time->day, 2);
}

TEST(DayEndRoutines, APriestWhoDiesInTheNightGetsNoNextMorning) {
    EveningGame headless;
    Vaskor::Game& game = headless.game;
    Vaskor::FamilyMember& self = *game.family->GetMember(Vaskor::Family::MemberID::Self);
    self.hasAllowance = false;
    self.neglectPoints = 3;  // the night brings the fourth point, which kills

    ASSERT_TRUE(headless.RunUntil([&] { return !headless.PriestAlive(); }, 1200));
    headless.app.RunFrames(30);  // the ending screen is still on
    EXPECT_EQ(game.time->history.entries.back().endingID, self.criticalEffectEnding);
    EXPECT_EQ(headless.Count(Event::OnDayWillEnd), 0);
    EXPECT_EQ(game.time->day, 1);
    EXPECT_TRUE(game.time->isPaused);
    EXPECT_FALSE(headless.routines().IsDayEndRunning());

    // The next priest's first day ends as any other.
    ASSERT_TRUE(headless.RunUntil([&] { return headless.workdays == 2; }, 600));
    game.time->JumpToEndOfWork();
    ASSERT_TRUE(headless.RunDay(2000));
    EXPECT_EQ(headless.Count(Event::OnDayEnded), 1);
    EXPECT_EQ(game.time->day, 2);
}

}  // namespace
