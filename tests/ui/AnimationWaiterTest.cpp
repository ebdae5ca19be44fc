// The wait for coins in flight: it ends when the last coin lands, overlapping
// waits share the count, and a stopped wait no longer counts.

#include <gtest/gtest.h>

#include <memory>

#include "core/Game.h"
#include "engine/RoutineHost.h"
#include "support/SceneFixture.h"
#include "ui/AnimatedCoin.h"
#include "ui/AnimationWaiter.h"

namespace {

class AnimationWaiterTest : public TestSupport::SceneFixture {
protected:
    AnimationWaiterTest() { Vaskor::AnimatedCoin::activeCoins = 0; }
    ~AnimationWaiterTest() override { Vaskor::AnimatedCoin::activeCoins = 0; }

    Engine::RoutineHost host;
};

TEST_F(AnimationWaiterTest, EndsAtOnceWithoutCoins) {
    const Engine::RoutineHandle wait = host.Start(Vaskor::AnimationWaiter::Run());
    EXPECT_TRUE(wait.IsDone());
    EXPECT_EQ(Vaskor::AnimationWaiter::PendingOperations(), 0);
}

TEST_F(AnimationWaiterTest, OverlappingWaitsEndWhenTheLastCoinLands) {
    const Vaskor::Game game;  // the waits run on the game root
    Vaskor::AnimatedCoin::activeCoins = 2;
    const Engine::RoutineHandle first = host.Start(Vaskor::AnimationWaiter::Run());
    const Engine::RoutineHandle second = host.Start(Vaskor::AnimationWaiter::Run());
    EXPECT_EQ(Vaskor::AnimationWaiter::PendingOperations(), 2);
    Frame();
    Vaskor::AnimatedCoin::activeCoins = 1;
    Frame();
    EXPECT_TRUE(first.IsRunning());
    EXPECT_TRUE(second.IsRunning());
    Vaskor::AnimatedCoin::activeCoins = 0;
    Frame();
    Frame();
    EXPECT_TRUE(first.IsDone());
    EXPECT_TRUE(second.IsDone());
    EXPECT_EQ(Vaskor::AnimationWaiter::PendingOperations(), 0);
}

// A reset of the game stops its routines mid-wait: the count must come back
// to zero, or every later person change would wait for ever.
TEST_F(AnimationWaiterTest, StoppedWaitsNoLongerCount) {
    auto game = std::make_unique<Vaskor::Game>();
    Vaskor::AnimatedCoin::activeCoins = 1;
    const Engine::RoutineHandle waiting = host.Start(Vaskor::AnimationWaiter::Run());
    Frame();
    EXPECT_EQ(Vaskor::AnimationWaiter::PendingOperations(), 1);
    game->StopAll();
    EXPECT_EQ(Vaskor::AnimationWaiter::PendingOperations(), 0);
    Frame();
    EXPECT_TRUE(waiting.IsDone());  // the coin is still "flying", but nothing waits for it

    const Engine::RoutineHandle direct = host.Start(Vaskor::AnimationWaiter::RunOp(Vaskor::AnimatedCoin::WaitForCoinAnimations()));
    EXPECT_EQ(Vaskor::AnimationWaiter::PendingOperations(), 1);
    host.Stop(direct);
    EXPECT_EQ(Vaskor::AnimationWaiter::PendingOperations(), 0);
}

}  // namespace
