/*
 * Checks the routine that plays an animation state and waits until it has run its length. The
 * fixture leaves an animator halfway into a looping Idle, and the tests start the routine on a
 * host and step frames by hand.
 */
#include "foundation/AnimUtils.h"

#include <gtest/gtest.h>

#include "engine/RoutineHost.h"
#include "engine/scene/Animator.h"
#include "support/LogCapture.h"
#include "support/SceneFixture.h"

namespace {

using Imbrel::AnimUtils;

class AnimUtilsTest : public TestSupport::SceneFixture {
protected:
    AnimUtilsTest() : animator(canvas.CreateChild("Gauge").AddComponent<Engine::Animator>()) {
        Engine::Animator::State death;
        death.name = "Death";
        death.length = 0.5f;
        animator.AddState(death);
        Engine::Animator::State idle;
        idle.name = "Idle";
        idle.length = 2;
        idle.loop = true;
        animator.AddState(idle);
        // Starting at half of Idle makes it visible that Death begins from 0 and does not inherit
        // the old position.
        animator.Play("Idle", 0.5f);
    }

    Engine::Animator& animator;
    Engine::RoutineHost host;
};

TEST_F(AnimUtilsTest, PlaysTheStateFromItsStartAndWaitsForItsLength) {
    const auto wait = host.Start(AnimUtils::WaitForAnim(animator, "Death"));
    EXPECT_EQ(animator.GetCurrentStateName(), "Death");
    EXPECT_EQ(animator.GetNormalizedTime(), 0);
    // A frame is 1/60 s, so the 0.5 s of Death take 30 frames; after 29 the routine must still be
    // waiting.
    for (int i = 0; i < 29; ++i) Frame();
    EXPECT_TRUE(wait.IsRunning());
    Frame();  // game time reaches 0.5 s
    EXPECT_TRUE(wait.IsDone());
}

TEST_F(AnimUtilsTest, AMissingStateIsLoggedAndDoesNotWait) {
    TestSupport::LogCapture logs;
    const auto wait = host.Start(AnimUtils::WaitForAnim(animator, "Dance"));
    // The routine finishes inside Start, before a frame has run.
    EXPECT_TRUE(wait.IsDone());
    EXPECT_TRUE(logs.Contains("[AnimUtils] Cannot find animation: Dance"));
    EXPECT_EQ(logs.Warnings(), 1u);
    EXPECT_EQ(animator.GetCurrentStateName(), "Idle") << "the animator is left as it was";
}

}  // namespace
