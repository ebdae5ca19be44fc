/*
 * Checks the list of played tutorial steps: completing, resetting, saving and loading it. Steps
 * are indexes into a fixed array of fourteen flags, so the tests press on its edges, with step
 * numbers outside it and saved lists shorter or longer than it. The developer switch is a global
 * that changes what IsPlayed answers but not the stored flags.
 */
#include "core/Tutorials.h"

#include <gtest/gtest.h>

#include "engine/Json.h"
#include "support/LogCapture.h"
#include "telemetry/Cheats.h"

namespace {

using Vaskor::Tutorials;
using Step = Tutorials::Step;

// Flag i is true when i divides evenly by setEvery: Steps(3, 2) gives true, false, true, and
// Steps(16, 1) gives sixteen trues. setEvery must not be 0.
Engine::Json Steps(int count, int setEvery) {
    Engine::Json node = Engine::Json::MakeObject();
    Engine::Json& list = node.Set("steps", Engine::Json::MakeArray());
    for (int i = 0; i < count; ++i) list.Add(i % setEvery == 0);
    return node;
}

TEST(Tutorials, CompletedStepsArePlayed) {
    Tutorials tutorials;
    EXPECT_FALSE(tutorials.IsPlayed(Step::Wife));
    tutorials.Complete(Step::Wife);
    EXPECT_TRUE(tutorials.IsPlayed(Step::Wife));
    EXPECT_FALSE(tutorials.IsPlayed(Step::FirstNewSeason2));
    tutorials.HardReset();
    EXPECT_FALSE(tutorials.IsPlayed(Step::Wife));
}

TEST(Tutorials, AStepOutOfRangeIsNeverPlayedAndCannotBeCompleted) {
    Tutorials tutorials;
    TestSupport::LogCapture log;
    // Valid steps run from 0 to 13, so 14 is the first one past the end.
    tutorials.Complete(static_cast<Step>(14));
    tutorials.Complete(static_cast<Step>(-1));
    EXPECT_FALSE(tutorials.IsPlayed(static_cast<Step>(14)));
    EXPECT_TRUE(log.Contains("[Tutorials] No tutorial step 14."));
    EXPECT_EQ(tutorials.steps, Tutorials().steps);
}

TEST(Tutorials, TheDeveloperSwitchPlaysEveryStepWithoutSettingIt) {
    Tutorials tutorials;
    Vaskor::Cheats::disableTutorials = true;
    const bool played = tutorials.IsPlayed(Step::Swipe);
    // Put back before the checks, as the switch is global and would otherwise carry over into
    // later tests.
    Vaskor::Cheats::disableTutorials = false;
    EXPECT_TRUE(played);
    EXPECT_FALSE(tutorials.steps[static_cast<int>(Step::Swipe)]);
}

TEST(TutorialsSave, RoundTripsFourteenFlags) {
    Tutorials tutorials;
    tutorials.Complete(Step::FirstAceCard);
    tutorials.Complete(Step::FirstNewSeason2);
    const Engine::Json saved = tutorials.ToJSON();
    EXPECT_EQ(saved["steps"].Count(), 14u);
    Tutorials loaded;
    loaded.FromJSON(saved);
    EXPECT_EQ(loaded.steps, tutorials.steps);
}

TEST(TutorialsSave, AShortListKeepsTheLaterFlags) {
    Tutorials tutorials;
    // Starting from all true shows both effects: flag 1 turns false from the list, while flags 3
    // to 13 would reveal it if a short list cleared them.
    tutorials.steps.fill(true);
    tutorials.FromJSON(Steps(3, 2));
    EXPECT_TRUE(tutorials.steps[0]);
    EXPECT_FALSE(tutorials.steps[1]);
    EXPECT_TRUE(tutorials.steps[2]);
    for (int i = 3; i < Tutorials::kStepCount; ++i) EXPECT_TRUE(tutorials.steps[i]) << i;
}

// A newer build may know more steps: the load goes on with the first fourteen.
TEST(TutorialsSave, MoreThanFourteenFlagsAreIgnoredWithAWarning) {
    Tutorials tutorials;
    TestSupport::LogCapture log;
    tutorials.FromJSON(Steps(16, 1));
    EXPECT_TRUE(log.Contains("[Tutorials] The save holds 16 tutorial flags, more than this build knows."));
    for (int i = 0; i < Tutorials::kStepCount; ++i) EXPECT_TRUE(tutorials.steps[i]) << i;
}

}  // namespace
