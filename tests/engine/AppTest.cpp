/*
 * Drives the frame loop by hand and pins down what a frame does: the order of its phases, how time
 * and the frame counter advance, and when a run of frames stops. Subscribers and a routine record
 * what they see while a frame runs, and the checks compare those records afterwards. The clock is
 * read through static functions of App that follow the current app, so each test needs the
 * previous app to be gone before its counts can start at zero.
 */
#include "engine/App.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/RoutineHost.h"
#include "support/LogCapture.h"

namespace {

using Engine::App;
using Engine::Routine;

// The endless loop suspends at each co_await, so one frame adds at most one entry of each kind.
// The log is held by reference and must outlive the host that runs the routine.
Routine NoteEveryFrame(std::vector<std::string>& log) {
    for (;;) {
        co_await Engine::NextFrame();
        log.push_back("routine");
        co_await Engine::EndOfFrame();
        log.push_back("end of frame");
    }
}

TEST(AppTest, OneFrameRunsItsPhasesInOrder) {
    std::vector<std::string> log;
    App app;
    Engine::RoutineHost host;
    std::vector<Engine::Subscription> subscriptions;
    // Listed in the reverse of the order expected below, so running subscribers simply in the
    // order they subscribed would fail the test.
    const std::pair<App::Phase, const char*> phases[] = {
        {App::Phase::Draw, "draw"},
        {App::Phase::DeferredDestruction, "destruction"},
        {App::Phase::LateUpdate, "late update"},
        {App::Phase::Animators, "animators"},
        {App::Phase::Tweens, "tweens"},
    };
    for (const auto& [phase, name] : phases) {
        subscriptions.push_back(app.Subscribe(phase, [&log, name = name] { log.push_back(name); }));
    }
    subscriptions.push_back(app.Subscribe(App::Phase::Update, [&] {
        log.push_back(app.GetInput().KeyDown(Engine::Key::Escape) ? "update after input" : "update");
    }));
    // A second subscriber to the same phase shows that subscribers within a phase run in the order
    // they subscribed.
    subscriptions.push_back(app.Subscribe(App::Phase::Update, [&] { log.push_back("second update"); }));
    host.Start(NoteEveryFrame(log));

    app.GetInput().PressKey(Engine::Key::Escape);
    app.Step(0.1f);

    EXPECT_EQ(log, (std::vector<std::string>{"update after input", "second update", "routine", "tweens", "animators",
                                             "late update", "end of frame", "destruction", "draw"}));
}

TEST(AppTest, StepAdvancesTimeAndCountsFrames) {
    App app;
    EXPECT_EQ(App::FrameCount(), 0);
    EXPECT_EQ(App::Time(), 0.0);

    float seenDelta = 0;
    std::int64_t seenFrame = 0;
    auto update = app.Subscribe(App::Phase::Update, [&] {
        seenDelta = App::DeltaTime();
        seenFrame = App::FrameCount();
    });
    // 0.25 and 0.5 are exact in binary, so the sums can be compared without a tolerance.
    app.Step(0.25f);
    EXPECT_EQ(seenDelta, 0.25f);
    EXPECT_EQ(seenFrame, 1);
    app.Step(0.5f);
    EXPECT_EQ(seenFrame, 2);
    EXPECT_DOUBLE_EQ(App::Time(), 0.75);
    EXPECT_EQ(App::DeltaTime(), 0.5f);  // the last frame's, between frames
}

TEST(AppTest, BadFrameDurationCountsAsZero) {
    App app;
    app.Step(0.5f);
    for (float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        app.Step(bad);
        EXPECT_EQ(App::DeltaTime(), 0.0f);
        EXPECT_DOUBLE_EQ(App::Time(), 0.5);
    }
    // One good step and three bad ones: a bad duration adds no time, but its frame still counts.
    EXPECT_EQ(App::FrameCount(), 4);
}

TEST(AppTest, RunFramesStepsTheTargetFrameTime) {
    TestSupport::LogCapture capture;
    App app;
    EXPECT_EQ(app.TargetFrameRate(), 60);
    app.SetTargetFrameRate(4);
    app.SetTargetFrameRate(0);
    EXPECT_TRUE(capture.Contains("[App] The target frame rate must be at least 1, not 0."));
    EXPECT_EQ(app.TargetFrameRate(), 4);

    // At 4 frames a second each frame lasts 0.25 s, so six frames make 1.5 s; the refused rate of
    // 0 has left the 4 in place.
    app.RunFrames(6);
    EXPECT_EQ(App::FrameCount(), 6);
    EXPECT_EQ(App::DeltaTime(), 0.25f);
    EXPECT_DOUBLE_EQ(App::Time(), 1.5);
}

struct RunUntilCase {
    int holdsFromFrame;  // the condition holds once this many frames have run
    int maxFrames;
    bool held;
    int framesRun;
};

class RunUntilTest : public testing::TestWithParam<RunUntilCase> {};

TEST_P(RunUntilTest, StopsWhenTheConditionHoldsOrAtTheCap) {
    const auto [holdsFromFrame, maxFrames, held, framesRun] = GetParam();
    App app;
    // A new app counts from 0, so FrameCount is also the number of frames this call ran.
    EXPECT_EQ(app.RunUntil([&] { return App::FrameCount() >= holdsFromFrame; }, maxFrames), held);
    EXPECT_EQ(App::FrameCount(), framesRun);
}

INSTANTIATE_TEST_SUITE_P(Table, RunUntilTest,
                         testing::Values(RunUntilCase{0, 10, true, 0},   // holds at once: no frame
                                         RunUntilCase{3, 10, true, 3},   // holds after the third frame
                                         RunUntilCase{10, 10, true, 10}, // holds after the last allowed frame
                                         RunUntilCase{11, 10, false, 10},
                                         RunUntilCase{1, 0, false, 0}));

TEST(AppTest, OneCurrentAppAtATime) {
    TestSupport::LogCapture capture;
    EXPECT_EQ(App::Current(), nullptr);
    {
        App app;
        EXPECT_EQ(App::Current(), &app);
        {
            App second;
            EXPECT_EQ(App::Current(), &app);
            EXPECT_TRUE(capture.Contains("[App] Another app is already running"));
        }
        // The end of the refused second app must not clear the first one's place as the current
        // app.
        EXPECT_EQ(App::Current(), &app);
    }
    EXPECT_EQ(App::Current(), nullptr);
    EXPECT_EQ(App::DeltaTime(), 0.0f);
    EXPECT_EQ(App::FrameCount(), 0);
}

TEST(AppTest, StepInsideAFrameIsRefused) {
    TestSupport::LogCapture capture;
    App app;
    // The nested call comes from inside Update; if it were run, it would reach this subscriber
    // again and recurse without end.
    auto update = app.Subscribe(App::Phase::Update, [&] { app.Step(1.0f); });
    app.Step(0.1f);
    EXPECT_EQ(App::FrameCount(), 1);
    EXPECT_TRUE(capture.Contains("[App] Step was called during a frame; ignored."));
}

}  // namespace
