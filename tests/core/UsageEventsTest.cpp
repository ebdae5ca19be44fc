// What the game tells its usage tracker, and when, over a new game played
// headless: the first run's parish, the opening, and each season's end
// while it is still the ending season.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Game.h"
#include "core/GameTime.h"
#include "support/HeadlessGame.h"
#include "support/LogCapture.h"
#include "support/RecordingTracker.h"

namespace {

using TestSupport::HeadlessGame;

TEST(UsageEvents, ANewGameReportsItsParishThenTheOpeningThenEachSeasonsEnd) {
    TestSupport::LogCapture quiet;
    HeadlessGame headless({.seed = 5, .framesPerSecond = 10});
    std::vector<std::string> events;
    TestSupport::RecordingTracker tracker(events);
    headless.game.tracker = &tracker;

    ASSERT_TRUE(headless.StartUp());
    EXPECT_EQ(events, (std::vector<std::string>{"upgrade Initial", "open"}));

    // Each season's end is reported while its number is still the ending
    // season's; the tutorial's end brings the hamlet.
    ASSERT_TRUE(headless.RunUntil([&] { return headless.game.time->season >= 2; }, 40 * headless.FramesPerWorkday()));
    EXPECT_EQ(events, (std::vector<std::string>{"upgrade Initial", "open", "season end 0", "upgrade Hamlet",
                                                "season end 1"}));
    headless.game.tracker = nullptr;
}

}  // namespace
