/*
 * Steps a DissolveEffect through time and checks that its factor falls linearly from 1 to 0, that
 * it then stops, and that it can be replayed. Before the first Play the factor is 1 and nothing
 * runs.
 */
#include "engine/scene/DissolveEffect.h"

#include <gtest/gtest.h>

#include "support/SceneFixture.h"

namespace {

using Engine::DissolveEffect;

class DissolveEffectTest : public TestSupport::SceneFixture {
protected:
    DissolveEffect& effect = canvas.CreateChild("Chapel").AddComponent<DissolveEffect>();
};

TEST_F(DissolveEffectTest, TheFactorFallsFromOneToZeroOverTheDuration) {
    effect.duration = 0.5f;
    EXPECT_EQ(effect.GetFactor(), 1);
    EXPECT_FALSE(effect.IsPlaying());
    effect.Play();
    // 0.125 of 0.5 s is a quarter, so the factor is 0.75.
    app.Step(0.125f);
    EXPECT_FLOAT_EQ(effect.GetFactor(), 0.75f);
    app.Step(0.25f);
    EXPECT_FLOAT_EQ(effect.GetFactor(), 0.25f);
    EXPECT_TRUE(effect.IsPlaying());
    // The total of 0.625 s exceeds the duration, and the factor stops at exactly 0.
    app.Step(0.25f);
    EXPECT_EQ(effect.GetFactor(), 0);
    EXPECT_FALSE(effect.IsPlaying());

    effect.Play();  // from the start again
    EXPECT_EQ(effect.GetFactor(), 1);
}

TEST_F(DissolveEffectTest, AZeroDurationEndsInTheFirstUpdateAndTheFactorIsClamped) {
    effect.duration = 0;
    effect.Play();
    Frame();
    EXPECT_EQ(effect.GetFactor(), 0);
    effect.SetFactor(3);
    EXPECT_EQ(effect.GetFactor(), 1);
    effect.SetFactor(-1);
    EXPECT_EQ(effect.GetFactor(), 0);
}

}  // namespace
