/*
 * Checks sequences of steps that run on a routine host: plain actions, routines, and whole
 * sequences nested as one step. Start runs the first step at once, and later steps follow as the
 * app advances frames. The steps write their name and frame number to a shared log, so the
 * expected logs pin down both order and timing. Further tests skip, stop, restart or destroy a
 * sequence, some of them from inside one of its own actions.
 */
#include "foundation/Sequence.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/App.h"
#include "support/LogCapture.h"

namespace {

using Engine::App;
using Engine::Routine;
using Imbrel::CoroutineSequenceStep;
using Imbrel::Sequence;

// With zero frames the loop body never runs, so awaiting this ends in the same frame.
Routine WaitFrames(int frames) {
    for (int i = 0; i < frames; ++i) co_await Engine::NextFrame();
}

struct SequenceTest : testing::Test {
    std::vector<std::string> log;  // outlives the routines that write to it
    TestSupport::LogCapture capture;
    App app;
    // Declared last and so destroyed first, while the app and the log still exist.
    Engine::RoutineHost host;

    // An action that notes its name and the frame it ran in.
    std::function<void()> Note(std::string name) {
        return [this, name] { log.push_back(name + "@" + std::to_string(App::FrameCount())); };
    }
    // A routine step's factory: notes its start, waits, notes its end.
    std::function<Routine()> Waits(std::string name, int frames) {
        return [this, name, frames] { return NoteAround(log, name, frames); };
    }
    // A separate coroutine rather than a coroutine lambda: its parameters are kept in the
    // coroutine frame, so the name stays valid after the factory lambda has returned. The log is
    // held by reference and must outlive the routine.
    static Routine NoteAround(std::vector<std::string>& log, std::string name, int frames) {
        log.push_back(name + " start@" + std::to_string(App::FrameCount()));
        co_await WaitFrames(frames);
        log.push_back(name + " end@" + std::to_string(App::FrameCount()));
    }
};

TEST_F(SequenceTest, RunsOneStepPerFrameAndHoldsForRoutineSteps) {
    Sequence sequence(host);
    sequence.AppendStep(Note("a"));
    sequence.AppendStep(Waits("wait", 2));
    sequence.AppendStep(Waits("instant", 0));
    sequence.AppendStep(Note("b"));

    sequence.Start();
    EXPECT_TRUE(sequence.IsRunning());
    EXPECT_TRUE(app.RunUntil([&] { return !sequence.IsRunning(); }, 20));

    // The run watches a routine step once per frame, before the step's own
    // routine resumes (it was started first), so it goes on a frame later.
    EXPECT_EQ(log, (std::vector<std::string>{"a@0", "wait start@1", "wait end@3", "instant start@5", "instant end@5",
                                             "b@6"}));
    // The last step is an action, so the run ends in that very frame instead of needing another
    // one to notice.
    EXPECT_EQ(App::FrameCount(), 6);
}

TEST_F(SequenceTest, OneActionSequenceEndsWithinStart) {
    Sequence sequence(host);
    sequence.AppendStep(Note("a"));
    sequence.Start();
    EXPECT_FALSE(sequence.IsRunning());
    EXPECT_EQ(log, (std::vector<std::string>{"a@0"}));
    EXPECT_TRUE(sequence.HasSteps());  // a finished run keeps its steps and can run again
}

TEST_F(SequenceTest, NestedSequenceRunsAsOneStep) {
    auto nested = std::make_shared<Sequence>(host);
    nested->AppendStep(Note("x"));
    nested->AppendStep(Note("y"));
    Sequence sequence(host);
    sequence.AppendStep(Note("a"));
    sequence.AppendStep(nested);
    sequence.AppendStep(Note("b"));

    sequence.Start();
    app.RunFrames(5);
    // y ends the nested run in frame 2, after the outer run has made its check for that frame. The
    // outer run sees the end in frame 3 and starts b in frame 4.
    EXPECT_EQ(log, (std::vector<std::string>{"a@0", "x@1", "y@2", "b@4"}));
    EXPECT_FALSE(sequence.IsRunning());
}

TEST_F(SequenceTest, StartIsRefusedWithoutStepsOrWhileRunning) {
    Sequence sequence(host);
    sequence.Start();
    EXPECT_TRUE(capture.Contains("Cannot start a sequence with 0 steps."));
    EXPECT_FALSE(sequence.IsRunning());

    sequence.AppendStep(Waits("wait", 2));
    sequence.Start();
    sequence.Start();
    EXPECT_TRUE(capture.Contains("Sequence already running."));
    app.RunFrames(3);
    // A single start entry shows that the refused second Start did not restart the running step.
    EXPECT_EQ(log, (std::vector<std::string>{"wait start@0", "wait end@2"}));
}

TEST_F(SequenceTest, SkippingMovesPastInterruptibleStepsOnly) {
    int skipped = 0;
    Sequence sequence(host);
    sequence.AppendStep(CoroutineSequenceStep::GetBusyWait());
    // The callback makes this step skippable and is called when the skip happens.
    sequence.AppendStep(std::make_shared<CoroutineSequenceStep>(Waits("skippable", 10), [&] { ++skipped; }));
    sequence.AppendStep(Waits("fixed", 2));  // appended routines cannot be skipped
    sequence.AppendStep(Note("end"));

    sequence.SkipCurrentStep();  // not started yet
    EXPECT_TRUE(capture.Contains("Cannot skip step in a non-started sequence."));

    sequence.Start();
    app.RunFrames(3);
    EXPECT_TRUE(log.empty());  // the busy wait holds
    sequence.SkipCurrentStep();
    // Frame 4 notices that the busy wait is over and frame 5 starts the next step, hence
    // "skippable start@5".
    app.RunFrames(2);
    sequence.SkipCurrentStep();
    EXPECT_EQ(skipped, 1);
    app.RunFrames(2);
    // This skip has no effect: the step started in frame 7 still waits its two frames and ends in
    // frame 9.
    sequence.SkipCurrentStep();
    app.RunFrames(4);

    EXPECT_EQ(log, (std::vector<std::string>{"skippable start@5", "fixed start@7", "fixed end@9", "end@11"}));
    EXPECT_FALSE(sequence.IsRunning());
}

TEST_F(SequenceTest, SkipReachesTheCurrentStepOfANestedSequence) {
    auto nested = std::make_shared<Sequence>(host);
    nested->AppendStep(CoroutineSequenceStep::GetBusyWait());
    nested->AppendStep(Note("nested end"));
    Sequence sequence(host);
    sequence.AppendStep(nested);
    sequence.AppendStep(Note("end"));

    sequence.Start();
    app.RunFrames(3);
    // The skip is passed down to the nested busy wait. The nested run notices in frame 4 and runs
    // its action in 5; the outer run notices in 6 and runs its own in 7.
    sequence.SkipCurrentStep();
    app.RunFrames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"nested end@5", "end@7"}));
}

TEST_F(SequenceTest, StepSkipAndAbort) {
    int skipped = 0;
    CoroutineSequenceStep step(Waits("step", 5), [&] { ++skipped; });
    // A step that is not running refuses the skip, and its callback is not called.
    step.Skip();
    EXPECT_TRUE(capture.Contains("Sequence step cannot be skipped."));

    step.Run(host);
    EXPECT_TRUE(step.IsRunning());
    // Abort ends the step without calling the skip callback, unlike Skip below.
    step.Abort();
    EXPECT_FALSE(step.IsRunning());
    EXPECT_EQ(skipped, 0);

    // The same step can run again, because the factory makes a fresh routine for each run. The log
    // therefore holds two starts and, with both routines cut short, no end.
    step.Run(host);
    step.Skip();
    EXPECT_FALSE(step.IsRunning());
    EXPECT_EQ(skipped, 1);
    app.RunFrames(6);
    EXPECT_EQ(log, (std::vector<std::string>{"step start@0", "step start@0"}));

    // False in place of a callback makes the step unskippable.
    CoroutineSequenceStep fixed(Waits("fixed", 1), false);
    fixed.Run(host);
    fixed.Skip();
    EXPECT_TRUE(fixed.IsRunning());
}

Routine CountRun(int& runs) {
    ++runs;
    co_return;
}

TEST_F(SequenceTest, LoopingStepRestartsUntilSkippedAndNeverSpinsWithinAFrame) {
    int runs = 0;
    // A null callback still leaves the step skippable; the last argument makes it loop.
    CoroutineSequenceStep step([&runs] { return CountRun(runs); }, nullptr, true);
    step.Run(host);
    EXPECT_EQ(runs, 1);
    app.RunFrames(3);
    // One run within Run itself and one in each of three frames. A routine that ends at once has
    // to wait for the next frame, or the loop would never return.
    EXPECT_EQ(runs, 4);
    step.Skip();
    app.RunFrames(2);
    EXPECT_EQ(runs, 4);

    CoroutineSequenceStep waiting(Waits("loop", 2), nullptr, true);
    waiting.Run(host);
    app.RunFrames(4);
    // Five frames have passed by now. A round that took time restarts in the frame it ended, so
    // frame 7 holds both an end and a start.
    EXPECT_EQ(log, (std::vector<std::string>{"loop start@5", "loop end@7", "loop start@7", "loop end@9",
                                             "loop start@9"}));
}

TEST_F(SequenceTest, WaitStepLastsItsSeconds) {
    Sequence sequence(host);
    sequence.AppendStep(CoroutineSequenceStep::GetWait(0.5f));
    sequence.Start();
    EXPECT_TRUE(app.RunUntil([&] { return !sequence.IsRunning(); }, 100));
    EXPECT_EQ(App::FrameCount(), 31);  // the wait ends in frame 30, seen by the run in the next
}

// Notes when the routine is torn down.
struct Witness {
    std::vector<std::string>& log;
    ~Witness() { log.push_back("step routine gone"); }
};

Routine WaitWithWitness(std::vector<std::string>& log) {
    // This local lives in the coroutine frame, so its destructor runs when the suspended routine
    // is destroyed, long before the 100 frames are over.
    Witness witness{log};
    co_await WaitFrames(100);
}

TEST_F(SequenceTest, StopAbortsTheStepAndTheSequenceCanStartAgain) {
    Sequence sequence(host);
    sequence.AppendStep([this] { return WaitWithWitness(log); });
    sequence.AppendStep(Note("never"));
    sequence.Start();
    app.RunFrames(2);

    sequence.Stop();
    EXPECT_EQ(log, (std::vector<std::string>{"step routine gone"}));
    EXPECT_FALSE(sequence.IsRunning());
    // Stop drops the steps, whereas a run that finishes keeps them. New steps must be appended
    // before the next Start.
    EXPECT_FALSE(sequence.HasSteps());

    sequence.AppendStep(Note("again"));
    sequence.AppendStep(Note("and on"));
    sequence.Start();
    app.RunFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"step routine gone", "again@2", "and on@3"}));
    EXPECT_FALSE(sequence.IsRunning());
}

TEST_F(SequenceTest, ActionMayStopAndRestartItsOwnSequence) {
    Sequence sequence(host);
    sequence.AppendStep(Note("first"));
    sequence.AppendStep([&] {
        // Stop discards the steps while one of them is still executing, so this lambda and its
        // capture must stay valid until it returns. Start then runs "new" at once, in frame 1, and
        // the old run must not go on to "old third".
        sequence.Stop();
        sequence.AppendStep(Note("new"));
        sequence.AppendStep(Note("new second"));
        sequence.Start();
    });
    sequence.AppendStep(Note("old third"));

    sequence.Start();
    app.RunFrames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"first@0", "new@1", "new second@2"}));
    EXPECT_FALSE(sequence.IsRunning());
}

TEST_F(SequenceTest, StopInsideTheFirstActionDuringStart) {
    Sequence sequence(host);
    // The first action runs inside Start, so the sequence is stopped before Start has returned and
    // must stay stopped afterwards.
    sequence.AppendStep([&] { sequence.Stop(); });
    sequence.AppendStep(Note("never"));
    sequence.Start();
    EXPECT_FALSE(sequence.IsRunning());
    app.RunFrames(2);
    EXPECT_TRUE(log.empty());
}

TEST_F(SequenceTest, WaitCompletionEndsWithTheRun) {
    auto waiter = [](Sequence& sequence, std::vector<std::string>& log) -> Routine {
        co_await sequence.WaitCompletion();
        log.push_back("completed@" + std::to_string(App::FrameCount()));
    };
    Sequence sequence(host);
    // With nothing running the wait does not suspend, so the entry is written before this call
    // returns.
    host.Start(waiter(sequence, log));
    EXPECT_TRUE(capture.Contains("Wait completion ended immediately. Sequence wasn't running."));
    EXPECT_EQ(log, (std::vector<std::string>{"completed@0"}));

    log.clear();
    sequence.AppendStep(Waits("wait", 2));
    sequence.Start();
    host.Start(waiter(sequence, log));
    app.RunFrames(4);
    // The step ends in frame 2, but the run sees that in frame 3, and the waiter is released then.
    EXPECT_EQ(log, (std::vector<std::string>{"wait start@0", "wait end@2", "completed@3"}));
}

TEST_F(SequenceTest, RunStoppedByItsHostEndsTheSequence) {
    Engine::RoutineHost runner;
    Sequence sequence(runner);
    sequence.AppendStep(Waits("wait", 10));
    sequence.Start();
    // The run is ended through its host, not through Stop, and the sequence must still report that
    // it is no longer running.
    runner.StopAll();
    EXPECT_FALSE(sequence.IsRunning());
}

TEST_F(SequenceTest, DestroyedSequenceStopsWhatItRunsAndEndsWaits) {
    auto waiter = [](Sequence& sequence, std::vector<std::string>& log) -> Routine {
        co_await sequence.WaitCompletion();
        log.push_back("completed");
    };
    auto sequence = std::make_unique<Sequence>(host);
    sequence->AppendStep(Waits("wait", 10));
    sequence->Start();
    host.Start(waiter(*sequence, log));
    app.Step(0.1f);

    // The waiter is resumed although its sequence is gone, so it must not touch the sequence after
    // the await. Twelve more frames would be enough for the ten-frame step to log its end, had it
    // survived.
    sequence.reset();
    app.RunFrames(12);
    EXPECT_EQ(log, (std::vector<std::string>{"wait start@0", "completed"}));
}

TEST_F(SequenceTest, ActionMayDestroyItsSequence) {
    auto sequence = std::make_unique<Sequence>(host);
    sequence->AppendStep(Note("first"));
    // The sequence is destroyed in the middle of its own run, so the run must not use it once the
    // action returns.
    sequence->AppendStep([&] { sequence.reset(); });
    sequence->AppendStep(Note("never"));
    sequence->Start();
    app.RunFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"first@0"}));
}

}  // namespace
