/*
 * Checks the easing curves as plain functions, then tweens advanced by an app's steps. A tween
 * hands its eased value to a callback in each step after its delay and calls its completion once
 * when the duration is used up. The target pointer serves as a key for asking about tweens and
 * cancelling them. Steps of a quarter or half second add up exactly in floating point, so results
 * can be compared for equality. Callbacks may cancel or start tweens while a step is under way.
 */
#include "engine/Tween.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Engine::App;
using Engine::Ease;
using Engine::Tweens;

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

TEST(TweenTest, EasingCurvesAtGivenTimes) {
    // The two halves of an in-out curve mirror each other: InOutQuad gives 2 * 0.25 * 0.25 = 0.125
    // at 0.25, and 1 - 0.125 = 0.875 at 0.75.
    const EaseCase cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.25f, 0.0625f},       {Ease::OutQuad, 0.25f, 0.4375f},
        {Ease::InOutQuad, 0.25f, 0.125f},     {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},   {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},      {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.25f, 0.015625f}, {Ease::InOutQuint, 0.75f, 0.984375f},
        {Ease::InCirc, 0.5f, 0.1339746f},     {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InOutCirc, 0.25f, 0.0669873f}, {Ease::InOutCirc, 0.75f, 0.9330127f},
        // Progress outside 0..1 is clamped.
        {Ease::OutQuad, 1.5f, 1.0f},          {Ease::InCirc, -0.5f, 0.0f},
    };
    for (const auto& c : cases) {
        // A tolerance is needed because the circular curves involve square roots, and their
        // expected values are rounded.
        EXPECT_NEAR(Engine::Evaluate(c.ease, c.t), c.expected, 1e-6f)
            << "ease " << static_cast<int>(c.ease) << " at " << c.t;
    }
    // Relies on the enumerators running from 0 without gaps and on InOutCirc being the last; a
    // curve added after it would not be tested here.
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutCirc); ++ease) {
        EXPECT_FLOAT_EQ(Engine::Evaluate(static_cast<Ease>(ease), 0), 0) << "ease " << ease;
        EXPECT_FLOAT_EQ(Engine::Evaluate(static_cast<Ease>(ease), 1), 1) << "ease " << ease;
    }
}

class TweenRun : public ::testing::Test {
protected:
    App app;
    // Built on the app, so it has to be declared after it and is destroyed before it.
    Tweens tweens{app};
    // Only the addresses of these two are used, to tell targets apart; no tween writes to them.
    int target = 0;
    int other = 0;
};

TEST_F(TweenRun, StepsThroughTheEasedValuesAndCompletesOnce) {
    std::vector<float> values;
    int completions = 0;
    bool tweeningWhenCompleted = true;
    tweens.Value(&target, 0.0f, 8.0f, 1.0f, [&](float v) { values.push_back(v); })
        .SetEase(Ease::InQuad)
        .OnComplete([&] {
            ++completions;
            // By the time of the completion call the tween must already count as finished.
            tweeningWhenCompleted = tweens.IsTweening(&target);
        });
    EXPECT_TRUE(tweens.IsTweening(&target));
    EXPECT_FALSE(tweens.IsTweening(&other));

    // Twice the duration: the first four steps give 8 * t * t for t = 0.25, 0.5, 0.75 and 1, and
    // the other four must add neither values nor completions.
    for (int i = 0; i < 8; ++i) app.Step(0.25f);

    EXPECT_EQ(values, (std::vector<float>{0.5f, 2.0f, 4.5f, 8.0f}));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tweeningWhenCompleted);
    EXPECT_FALSE(tweens.IsTweening(&target));
    EXPECT_EQ(tweens.RunningCount(), 0u);
}

TEST_F(TweenRun, VectorAndColourValuesInterpolateEveryComponent) {
    Engine::Vector2 position;
    Engine::Color colour;
    tweens.Value(&target, Engine::Vector2{0, 10}, Engine::Vector2{4, -10}, 1.0f,
                 [&](Engine::Vector2 v) { position = v; });
    tweens.Value(&other, Engine::Color{0, 0, 0, 1}, Engine::Color{1, 0.5f, 0, 0}, 1.0f,
                 [&](Engine::Color c) { colour = c; });
    // Halfway, each component is midway between its own ends: y goes from 10 to -10 and is at 0,
    // alpha goes from 1 to 0 and is at 0.5.
    app.Step(0.5f);
    EXPECT_EQ(position, (Engine::Vector2{2, 0}));
    EXPECT_EQ(colour, (Engine::Color{0.5f, 0.25f, 0, 0.5f}));
}

TEST_F(TweenRun, DelayHoldsTheFirstUpdateAndZeroDurationEndsAtOnce) {
    std::vector<float> delayed;
    std::vector<float> instant;
    tweens.Value(&target, 0.0f, 1.0f, 0.5f, [&](float v) { delayed.push_back(v); }).SetDelay(0.5f);
    tweens.Value(&other, 3.0f, 7.0f, 0.0f, [&](float v) { instant.push_back(v); });

    app.Step(0.25f);
    EXPECT_TRUE(delayed.empty());
    EXPECT_EQ(instant, (std::vector<float>{7.0f}));
    // Time is now 0.75, which is 0.25 past the delay. The part of the step beyond the delay
    // counts, so progress is 0.25 / 0.5 = 0.5 and not 0.
    app.Step(0.5f);
    app.Step(0.25f);
    EXPECT_EQ(delayed, (std::vector<float>{0.5f, 1.0f}));
}

TEST_F(TweenRun, CancelEndsTheTargetsTweensWithoutCompletion) {
    int completions = 0;
    int otherUpdates = 0;
    // A null update callback is allowed; the tween then only keeps time and completes.
    tweens.Value(&target, 0.0f, 1.0f, 1.0f, nullptr).OnComplete([&] { ++completions; });
    tweens.Value(&target, 0.0f, 1.0f, 1.0f, nullptr).OnComplete([&] { ++completions; });
    tweens.Value(&other, 0.0f, 1.0f, 1.0f, [&](float) { ++otherUpdates; });
    app.Step(0.25f);

    tweens.Cancel(&target);
    EXPECT_FALSE(tweens.IsTweening(&target));
    EXPECT_TRUE(tweens.IsTweening(&other));
    for (int i = 0; i < 8; ++i) app.Step(0.25f);
    EXPECT_EQ(completions, 0);
    // One update before the cancel and three after it bring the other tween to its end; the
    // remaining steps add none.
    EXPECT_EQ(otherUpdates, 4);

    auto handle = tweens.Value(&other, 0.0f, 1.0f, 1.0f, nullptr).OnComplete([&] { ++completions; });
    tweens.CancelAll();
    EXPECT_FALSE(handle.IsRunning());
    // Longer than the whole duration, so a tween that had survived CancelAll would complete here.
    app.Step(2.0f);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenRun, CancelFromInsideAnUpdateCallback) {
    std::vector<float> selfValues;
    int laterUpdates = 0;
    int completions = 0;
    // Cancels the tween whose callback is executing, so the closure has to stay alive until this
    // call returns.
    tweens.Value(&target, 0.0f, 1.0f, 1.0f, [&](float v) {
              selfValues.push_back(v);
              tweens.Cancel(&target);
              tweens.Cancel(&other);  // started later, so not yet stepped in this frame
          })
        .OnComplete([&] { ++completions; });
    tweens.Value(&other, 0.0f, 1.0f, 1.0f, [&](float) { ++laterUpdates; }).OnComplete([&] { ++completions; });

    for (int i = 0; i < 6; ++i) app.Step(0.25f);
    EXPECT_EQ(selfValues, (std::vector<float>{0.25f}));
    EXPECT_EQ(laterUpdates, 0);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.RunningCount(), 0u);
}

TEST_F(TweenRun, TweenStartedFromACompletionStepsFromTheNextFrame) {
    std::vector<std::pair<std::int64_t, float>> second;
    tweens.Value(&target, 0.0f, 1.0f, 0.5f, nullptr).OnComplete([&] {
        // Uses the same target from inside the first tween's completion, so ending the first must
        // not remove the second along with it.
        tweens.Value(&target, 10.0f, 20.0f, 0.5f, [&](float v) { second.emplace_back(App::FrameCount(), v); });
        EXPECT_TRUE(tweens.IsTweening(&target));
    });
    app.Step(0.25f);
    app.Step(0.25f);  // the first ends here and starts the second
    EXPECT_TRUE(second.empty());
    EXPECT_TRUE(tweens.IsTweening(&target));
    app.Step(0.25f);
    app.Step(0.25f);
    // Started in frame 2 but first stepped in frame 3, where 0.25 of 0.5 seconds gives 15; frame 4
    // reaches 20.
    EXPECT_EQ(second, (std::vector<std::pair<std::int64_t, float>>{{3, 15.0f}, {4, 20.0f}}));
}

TEST_F(TweenRun, ATweenTiedToAnExpiredLifetimeIsDroppedSilently) {
    // The tween must not own this pointer, or the reset below would not expire it.
    auto lifetime = std::make_shared<const int>(0);
    int calls = 0;
    auto handle = tweens.Value(&target, 0.0f, 1.0f, 0.5f, [&](float) { ++calls; })
                      .OnComplete([&] { ++calls; })
                      .TiedTo(lifetime);
    app.Step(0.25f);
    lifetime.reset();
    // The expiry shows at once, before the next step.
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_FALSE(tweens.IsTweening(&target));
    app.Step(0.25f);
    // The single call is the update of the first step. The second step would have reached the end,
    // but neither updates nor completes the tween.
    EXPECT_EQ(calls, 1);
}

}  // namespace
