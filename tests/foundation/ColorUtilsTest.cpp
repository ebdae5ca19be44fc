/*
 * Checks colour arithmetic and the timed blends that run as routines on a host. Fake graphic and
 * alpha targets record what is written to them, while an app with a fixed frame length moves time
 * forward. A blend takes its first step inside Start and one more in each later frame, so the
 * tests can name the exact value and frame to expect.
 */
#include "foundation/ColorUtils.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/App.h"
#include "engine/RoutineHost.h"

namespace {

using Engine::App;
using Engine::Color;
using Imbrel::ColorUtils;

struct FakeGraphic : Engine::IColorGraphic {
    // Four different components, so a setter that mixes them up or resets one is noticed.
    Color color{0.2f, 0.4f, 0.6f, 0.8f};
    Color GetColor() const override { return color; }
    void SetColor(Color value) override { color = value; }
};

struct FakeGroup : Engine::IAlphaGroup {
    float alpha = 0.5f;
    float GetAlpha() const override { return alpha; }
    void SetAlpha(float value) override { alpha = value; }
};

void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

TEST(ColorUtilsTest, From255ScalesToOneAndIsOpaque) {
    // 128 / 255 is about 0.50196; alpha is not passed in and must come out as 1.
    ExpectColor(ColorUtils::From255(255, 128, 0), {1, 0.50196f, 0, 1});
}

TEST(ColorUtilsTest, OpacitySettersKeepTheColour) {
    FakeGraphic graphic;
    ColorUtils::SetTransparent(graphic);
    EXPECT_EQ(graphic.color, (Color{0.2f, 0.4f, 0.6f, 0}));
    ColorUtils::SetOpaque(graphic);
    EXPECT_EQ(graphic.color, (Color{0.2f, 0.4f, 0.6f, 1}));
    ColorUtils::SetOpacity(graphic, 0.25f);
    EXPECT_EQ(graphic.color, (Color{0.2f, 0.4f, 0.6f, 0.25f}));
}

struct MidLerpCase {
    float f;
    Color expected;
};

class MidLerpTest : public testing::TestWithParam<MidLerpCase> {};

// The first half of f runs from start to mid and the second from mid to end. 0.25 is halfway
// through the first, giving (0.5, 0, 0, 0.5); 0.75 is halfway through the second, giving (1, 0.5,
// 0.5, 1). Values outside 0 to 1 stop at the ends.
TEST_P(MidLerpTest, BlendsThroughTheMiddleColour) {
    const Color start{0, 0, 0, 0};
    const Color mid{1, 0, 0, 1};
    const Color end{1, 1, 1, 1};
    ExpectColor(ColorUtils::MidLerp(start, mid, end, GetParam().f), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, MidLerpTest,
                         testing::Values(MidLerpCase{-1, {0, 0, 0, 0}}, MidLerpCase{0.25f, {0.5f, 0, 0, 0.5f}},
                                         MidLerpCase{0.5f, {1, 0, 0, 1}}, MidLerpCase{0.75f, {1, 0.5f, 0.5f, 1}},
                                         MidLerpCase{2, {1, 1, 1, 1}}));

struct BlendTest : testing::Test {
    App app;
    Engine::RoutineHost host;
    FakeGraphic graphic;
    FakeGroup group;
    // -1 means the callback has not run; the tests expect frame counts of 1 or more.
    std::int64_t doneIn = -1;

    BlendTest() {
        app.SetTargetFrameRate(8);  // frames of 0.125 s, exact in binary
        // Brings the frame count to 1, the frame in which the tests start their routines.
        app.RunFrames(1);
    }
    std::function<void()> NoteDone() {
        return [this] { doneIn = App::FrameCount(); };
    }
};

TEST_F(BlendTest, ZeroDurationCallsDoneAtItsFirstStepWithoutChangingTheValue) {
    const Color before = graphic.color;
    host.Start(ColorUtils::LerpOpacity(graphic, 0, 1, 0, NoteDone()));
    // No frame has run since Start, so the callback must have been called inside it.
    EXPECT_EQ(doneIn, 1);
    EXPECT_EQ(graphic.color, before);

    // Reset, or the next check could pass on the first blend's result.
    doneIn = -1;
    host.Start(ColorUtils::LerpOpacity(group, 0, 1, 0, NoteDone()));
    EXPECT_EQ(doneIn, 1);
    EXPECT_EQ(group.alpha, 0.5f);

    host.Start(ColorUtils::LerpColor(graphic, {0, 0, 0, 0}, {1, 1, 1, 1}, 0));
    EXPECT_EQ(graphic.color, before);
}

TEST_F(BlendTest, OpacityReachesItsEndOnTheRightFrameAndThenCallsDone) {
    // Started in frame 1 with 0.125 s frames: a quarter of 0.5 s per step.
    std::vector<float> alphas;
    host.Start(ColorUtils::LerpOpacity(group, 0, 1, 0.5f, NoteDone()));
    // Start has already taken one step, so this records 0.25 before any further frame.
    alphas.push_back(group.alpha);
    for (int i = 0; i < 4; ++i) {
        app.RunFrames(1);
        alphas.push_back(group.alpha);
    }
    EXPECT_EQ(alphas, (std::vector<float>{0.25f, 0.5f, 0.75f, 1, 1}));
    // Frames 1 to 4 raise alpha to 1. The callback comes one step later, in frame 5, which is why
    // the last value appears twice above.
    EXPECT_EQ(doneIn, 5);
}

TEST_F(BlendTest, GraphicOpacityKeepsTheColourTakenAtTheStart) {
    auto routine = ColorUtils::LerpOpacity(graphic, 1, 0, 0.25f);
    graphic.color = {0.9f, 0.8f, 0.7f, 1};  // changed after the routine was made, before it starts
    host.Start(std::move(routine));
    // One step is 0.125 / 0.25, half the blend, so alpha is 0.5. The colour is the one set after
    // the routine was made, so it is read when the routine starts.
    ExpectColor(graphic.color, {0.9f, 0.8f, 0.7f, 0.5f});
    graphic.color.r = 0;  // someone else's change is overwritten by the blend
    app.RunFrames(1);
    ExpectColor(graphic.color, {0.9f, 0.8f, 0.7f, 0});
}

TEST_F(BlendTest, ColourBlendsEveryComponent) {
    auto handle = host.Start(ColorUtils::LerpColor(graphic, {0, 0, 0, 0}, {1, 0.5f, 0, 1}, 0.25f));
    ExpectColor(graphic.color, {0.5f, 0.25f, 0, 0.5f});
    app.RunFrames(1);
    ExpectColor(graphic.color, {1, 0.5f, 0, 1});
    // The end value is in place, but the routine needs one more frame to finish.
    EXPECT_TRUE(handle.IsRunning());
    app.RunFrames(1);
    EXPECT_TRUE(handle.IsDone());
}

}  // namespace
