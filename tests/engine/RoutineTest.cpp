/*
 * Fixes the timing and lifetime rules of coroutines driven by a frame loop. A routine does nothing
 * until a host starts it, then runs at once to its first wait and is resumed from the app's steps,
 * in start order even across hosts. The tests record frame numbers or text at each resumption and
 * compare the whole sequence, so one frame too many or too few shows up. They also cover routines
 * that await others, failures in bodies and in wait conditions, and a start with no app, which is
 * refused.
 */
#include "engine/Routine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/RoutineHost.h"
#include "support/LogCapture.h"

namespace {

using Engine::App;
using Engine::Routine;

// The tests that step by this length count frames and use no timed waits, so its exact value does
// not affect them.
constexpr float kFrame = 1.0f / 60.0f;

struct RoutineTest : testing::Test {
    std::vector<std::string> log;  // outlives the routines that write to it
    App app;
    // Declared last, so waiting routines are destroyed while the app and the log still exist.
    Engine::RoutineHost host;
};

// Notes the frame in which it resumes from each of its waits.
Routine NoteFrames(std::vector<std::int64_t>& frames, int waits) {
    for (int i = 0; i < waits; ++i) {
        co_await Engine::NextFrame();
        frames.push_back(App::FrameCount());
    }
}

// The co_return is what makes this a coroutine. Without it the body would run when the function is
// called, not when the routine is started or awaited.
Routine Note(std::vector<std::string>& log, std::string text) {
    log.push_back(text);
    co_return;
}

// With 0 frames there is no wait, and the text is logged as soon as the routine runs.
Routine NoteAfterFrames(std::vector<std::string>& log, std::string text, int frames) {
    for (int i = 0; i < frames; ++i) co_await Engine::NextFrame();
    log.push_back(text);
}

TEST_F(RoutineTest, RunsSynchronouslyUpToItsFirstWaitThenOncePerFrame) {
    std::vector<std::int64_t> frames;
    auto routine = [](std::vector<std::string>& log, std::vector<std::int64_t>& frames) -> Routine {
        log.push_back("before");
        co_await NoteFrames(frames, 3);
        log.push_back("after");
    };
    // Moves the count to 1 first, so the three waits end in frames 2, 3 and 4.
    app.Step(kFrame);

    auto handle = host.Start(routine(log, frames));
    EXPECT_EQ(log, (std::vector<std::string>{"before"}));
    EXPECT_TRUE(handle.IsRunning());

    // Two frames more than the waits need, to show that nothing resumes after the end.
    app.RunFrames(5);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{2, 3, 4}));
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after"}));
    EXPECT_TRUE(handle.IsDone());
}

TEST_F(RoutineTest, ARoutineIsNotRunUntilStartedAndDiscardingItRunsNothing) {
    auto counter = std::make_shared<int>(0);
    {
        // Neither started nor awaited, so leaving the scope must destroy it without running its
        // body.
        Routine routine = Note(log, "ran");
        auto held = [](std::shared_ptr<int> counter) -> Routine {
            ++*counter;
            co_return;
        }(counter);
        EXPECT_EQ(counter.use_count(), 2);  // the parameter copy lives in the routine
    }
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(*counter, 0);
    // Destroying a routine that never ran still releases the parameters held in its frame.
    EXPECT_EQ(counter.use_count(), 1);
}

struct SecondsCase {
    float seconds;
    int framesPerSecond;
    // Counted from the frame current at the start, which is itself not included.
    int framesWaited;
};

class WaitSecondsTest : public testing::TestWithParam<SecondsCase> {};

// The result is written through a reference, so the caller's variable has to outlive the wait.
Routine WaitThenNote(float seconds, std::int64_t& resumedIn) {
    co_await Engine::WaitSeconds(seconds);
    resumedIn = App::FrameCount();
}

TEST_P(WaitSecondsTest, ResumesInTheFirstFrameAtOrPastTheDeadline) {
    const auto [seconds, framesPerSecond, framesWaited] = GetParam();
    const float dt = 1.0f / static_cast<float>(framesPerSecond);
    App app;
    Engine::RoutineHost host;
    app.RunFrames(7);  // a start time other than 0

    // Started between frames and from inside a frame, the count is the same.
    std::int64_t outside = 0;
    std::int64_t inside = 0;
    host.Start(WaitThenNote(seconds, outside));
    // Starts the second wait during Update of frame 8, and the rest of that frame does not count.
    // For 0.5 s at 60 frames per second the wait begun after frame 7 ends in frame 37 and this one
    // in frame 38.
    auto update = app.Subscribe(App::Phase::Update, [&] {
        if (App::FrameCount() == 8) host.Start(WaitThenNote(seconds, inside));
    });
    // The extra frames cover the inside wait, which ends one frame later, and let a late
    // resumption show its frame number instead of 0.
    for (int i = 0; i < framesWaited + 5; ++i) app.Step(dt);

    EXPECT_EQ(outside, 7 + framesWaited);
    EXPECT_EQ(inside, 8 + framesWaited);
}

// Waits round up to whole frames: 0.66 s at 60 is 39.6 frames, so 40, and 0.25 s at 10 is 2.5, so
// 3. One second at 60 must take 60 frames although sixty float steps need not add up to exactly 1.
// Zero and negative times still wait one frame.
INSTANTIATE_TEST_SUITE_P(Table, WaitSecondsTest,
                         testing::Values(SecondsCase{0.5f, 60, 30}, SecondsCase{0.66f, 60, 40},
                                         SecondsCase{1.0f, 60, 60}, SecondsCase{0.25f, 10, 3},
                                         SecondsCase{1.0f, 10, 10}, SecondsCase{0.0f, 60, 1},
                                         SecondsCase{-1.0f, 60, 1}));

TEST_F(RoutineTest, WaitUntilThatHoldsAtOnceGoesOnInTheSameFrame) {
    auto routine = [](std::vector<std::string>& log) -> Routine {
        co_await Engine::WaitUntil([] { return true; });
        co_await Engine::WaitWhile([] { return false; });
        log.push_back("through");
    };
    host.Start(routine(log));
    // No step is made in this test, so a wait that suspended would leave the log empty.
    EXPECT_EQ(log, (std::vector<std::string>{"through"}));
}

// The parameter: WaitWhile(not ready) in place of WaitUntil(ready).
class ConditionWaitTest : public testing::TestWithParam<bool> {};

Routine WaitForFlag(bool negated, const bool& ready, int& checks, std::int64_t& resumedIn) {
    if (negated) {
        // The comma operator counts the test and then yields its right-hand side, so the lambda
        // returns !ready.
        co_await Engine::WaitWhile([&] { return ++checks, !ready; });
    } else {
        co_await Engine::WaitUntil([&] { return ++checks, ready; });
    }
    resumedIn = App::FrameCount();
}

TEST_P(ConditionWaitTest, TestsOncePerFrameAndResumesInTheFrameItHolds) {
    App app;
    Engine::RoutineHost host;
    bool ready = false;
    int checks = 0;
    std::int64_t resumedIn = 0;
    host.Start(WaitForFlag(GetParam(), ready, checks, resumedIn));
    // The wait tests its condition once as it begins, before any step.
    EXPECT_EQ(checks, 1);

    app.RunFrames(3);
    // The test at the start plus one in each of frames 1 to 3.
    EXPECT_EQ(checks, 4);
    EXPECT_EQ(resumedIn, 0);

    // The flag holds in frame 5 alone and is false again from frame 6, so a routine that looked a
    // frame late would not resume and resumedIn would stay 0.
    auto update = app.Subscribe(App::Phase::Update, [&] { ready = App::FrameCount() == 5; });
    app.RunFrames(4);
    EXPECT_EQ(resumedIn, 5);
    EXPECT_EQ(checks, 6);  // frames 4 and 5, then no more
}

INSTANTIATE_TEST_SUITE_P(UntilAndWhile, ConditionWaitTest, testing::Bool());

// The named form that works around the compiler's double destruction of
// owning temporaries in co_await expressions (see Routine.h).
Routine WaitForOwnedFlag(std::shared_ptr<bool> ready) {
    const auto isReady = [ready] { return *ready; };
    co_await Engine::WaitUntil(isReady);
}

TEST_F(RoutineTest, ConditionOwningItsCapturesIsReleasedOnceWhetherItEndsOrIsStopped) {
    auto ready = std::make_shared<bool>(false);
    auto ends = host.Start(WaitForOwnedFlag(ready));
    auto stopped = host.Start(WaitForOwnedFlag(ready));
    app.Step(kFrame);
    // One routine is destroyed while still waiting; the other ends by its condition in the next
    // step, so both ways out are covered.
    stopped.Stop();
    *ready = true;
    app.Step(kFrame);

    EXPECT_TRUE(ends.IsDone());
    // Only the test's own pointer is left. A reference still held by either routine would make the
    // count higher, and one released twice would make it lower.
    EXPECT_EQ(ready.use_count(), 1);
}

TEST_F(RoutineTest, AwaitingARoutineThatFinishesAtOnceCostsNoFrame) {
    auto routine = [](std::vector<std::string>& log) -> Routine {
        log.push_back("start " + std::to_string(App::FrameCount()));
        co_await Note(log, "child");
        co_await Routine();  // an empty routine too
        co_await Engine::WaitUntil([] { return true; });
        log.push_back("end " + std::to_string(App::FrameCount()));
    };
    app.Step(kFrame);
    auto handle = host.Start(routine(log));

    // Everything ran inside Start: both numbers are 1, the count left by the single step before
    // it.
    EXPECT_EQ(log, (std::vector<std::string>{"start 1", "child", "end 1"}));
    EXPECT_TRUE(handle.IsDone());
}

TEST_F(RoutineTest, AwaiterGoesOnInTheFrameItsRoutineFinishes) {
    auto inner = [](std::vector<std::string>& log) -> Routine {
        co_await NoteAfterFrames(log, "innermost", 2);
        log.push_back("inner " + std::to_string(App::FrameCount()));
    };
    auto outer = [inner](std::vector<std::string>& log) -> Routine {
        co_await inner(log);
        log.push_back("outer " + std::to_string(App::FrameCount()));
        co_await Engine::NextFrame();
        log.push_back("last " + std::to_string(App::FrameCount()));
    };
    auto handle = host.Start(outer(log));
    // The innermost routine finishes in frame 2, and both awaiters go on in that same frame. Only
    // the explicit NextFrame moves the last entry to frame 3; frame 4 adds nothing.
    app.RunFrames(4);

    EXPECT_EQ(log, (std::vector<std::string>{"innermost", "inner 2", "outer 2", "last 3"}));
    EXPECT_TRUE(handle.IsDone());
}

TEST_F(RoutineTest, ManyRoutinesFinishingAtOnceInARowDoNotGrowTheStack) {
    auto routine = [](int& count) -> Routine {
        // Each child finishes without suspending and control comes back to this loop, all within
        // one Start. If every return were a nested call, 200000 of them would use up the stack.
        for (int i = 0; i < 200000; ++i) co_await [](int& count) -> Routine {
                ++count;
                co_return;
            }(count);
    };
    int count = 0;
    host.Start(routine(count));
    EXPECT_EQ(count, 200000);
}

TEST_F(RoutineTest, ExceptionOfAnAwaitedRoutineIsRaisedInItsAwaiter) {
    auto failing = []() -> Routine {
        // The wait makes the throw happen during a step, long after Start has returned, and it
        // must still reach the awaiter's try block.
        co_await Engine::NextFrame();
        throw std::runtime_error("boom");
    };
    auto catching = [failing](std::vector<std::string>& log) -> Routine {
        try {
            co_await failing();
        } catch (const std::runtime_error& e) {
            log.push_back(e.what());
        }
    };
    host.Start(catching(log));
    app.RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"boom"}));
}

TEST_F(RoutineTest, UncaughtExceptionIsLoggedAndEndsTheRoutine) {
    TestSupport::LogCapture capture;
    auto failing = []() -> Routine {
        co_await Engine::NextFrame();
        throw std::runtime_error("boom");
    };
    auto handle = host.Start(failing());
    app.Step(kFrame);

    // Step returned normally: the exception stays out of the frame loop and becomes a log entry.
    EXPECT_TRUE(handle.IsDone());
    EXPECT_EQ(capture.Count(Engine::LogType::Exception), 1u);
    EXPECT_TRUE(capture.Contains("[Routine] Unhandled exception: boom"));
}

TEST_F(RoutineTest, ThrowingWaitConditionIsLoggedAndStopsTheRoutine) {
    TestSupport::LogCapture capture;
    auto routine = [](std::vector<std::string>& log) -> Routine {
        int checks = 0;
        co_await Engine::WaitUntil([&] {
            // The first test, made inside Start, returns false so that the routine suspends; the
            // second, in frame 1, throws. Capturing by reference works because checks lives in the
            // coroutine frame across the wait.
            if (++checks > 1) throw std::runtime_error("bad condition");
            return false;
        });
        log.push_back("resumed");
    };
    auto handle = host.Start(routine(log));
    app.RunFrames(2);

    EXPECT_TRUE(handle.IsDone());
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(capture.Contains("[Routine] Wait condition failed: bad condition"));
}

TEST_F(RoutineTest, RoutinesResumeInStartOrderAcrossHosts) {
    Engine::RoutineHost other;
    // Started alternately on two hosts: resuming host by host would give a, c, b.
    host.Start(NoteAfterFrames(log, "a", 1));
    other.Start(NoteAfterFrames(log, "b", 1));
    host.Start(NoteAfterFrames(log, "c", 1));
    app.Step(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(RoutineTest, RoutineStartedByAnotherRunsAtOnceAndFirstResumesInTheNextFrame) {
    auto starter = [](Engine::RoutineHost& host, std::vector<std::string>& log) -> Routine {
        co_await Engine::NextFrame();
        log.push_back("starter " + std::to_string(App::FrameCount()));
        // Runs inside this Start, so "started 1" comes before "starter goes on". Its wait begins
        // while frame 1 is still resuming routines, yet it ends only in frame 2.
        host.Start([](std::vector<std::string>& log) -> Routine {
            log.push_back("started " + std::to_string(App::FrameCount()));
            co_await Engine::NextFrame();
            log.push_back("resumed " + std::to_string(App::FrameCount()));
        }(log));
        log.push_back("starter goes on");
    };
    host.Start(starter(host, log));
    app.RunFrames(3);

    EXPECT_EQ(log, (std::vector<std::string>{"starter 1", "started 1", "starter goes on", "resumed 2"}));
}

TEST_F(RoutineTest, EndOfFrameWaitsResumeOncePerFrameAfterLateUpdate) {
    auto routine = [](std::vector<std::string>& log) -> Routine {
        co_await Engine::EndOfFrame();  // begun between frames: the end of the next frame
        log.push_back("end " + std::to_string(App::FrameCount()));
        co_await Engine::EndOfFrame();  // begun at the end of a frame: the end of the next one
        log.push_back("end " + std::to_string(App::FrameCount()));
        co_await Engine::NextFrame();
        log.push_back("routine " + std::to_string(App::FrameCount()));
        co_await Engine::EndOfFrame();  // begun in the routine phase: the end of this frame
        log.push_back("end " + std::to_string(App::FrameCount()));
    };
    // Marks LateUpdate in each frame, so the log shows that end-of-frame waits resume after it and
    // a NextFrame wait before it.
    auto late = app.Subscribe(App::Phase::LateUpdate, [&] { log.push_back("late " + std::to_string(App::FrameCount())); });
    host.Start(routine(log));
    app.RunFrames(3);

    EXPECT_EQ(log, (std::vector<std::string>{"late 1", "end 1", "late 2", "end 2", "routine 3", "late 3", "end 3"}));
}

TEST(RoutineWithoutAppTest, StartingLogsAndRunsNothing) {
    TestSupport::LogCapture capture;
    std::vector<std::string> log;
    // There is no App in this test. Start drops the routine even though its body has no wait and
    // would need no frame to finish.
    Engine::RoutineHost host;
    auto handle = host.Start(Note(log, "ran"));

    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(handle.IsDone());
    EXPECT_TRUE(capture.Contains("[RoutineHost] No app is running; the routine was not started."));
}

}  // namespace
