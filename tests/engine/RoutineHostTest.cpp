/*
 * Pins down what stopping does to coroutines run by a host, whether the stop comes from outside,
 * from the routine itself, from a child, a wait condition, a destructor or the end of the host.
 * Witness objects inside the coroutine frames write to a shared log when destroyed, so the order
 * of entries shows when each frame went away. A suspended routine is destroyed within the stop
 * call, while one that is executing runs on to its next wait and ends there. Routines start inside
 * Start and move on when the app is stepped.
 */
#include "engine/RoutineHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/App.h"

namespace {

using Engine::App;
using Engine::Routine;
using Engine::RoutineHandle;
using Engine::RoutineHost;

// Notes when the routine's frame is destroyed.
struct Witness {
    std::vector<std::string>& log;
    std::string name;
    // A copy would log a second time when destroyed, so each routine builds its Witness in place.
    ~Witness() { log.push_back(name + " gone"); }
};

// Ends only when its frame is destroyed. The name is taken by value so that it lives in the frame;
// a reference to the caller's temporary string would dangle after the first wait. The log is a
// reference and has to outlive the routine.
Routine Forever(std::vector<std::string>& log, std::string name) {
    Witness witness{log, name};
    for (;;) {
        co_await Engine::NextFrame();
        log.push_back(name);
    }
}

struct RoutineHostTest : testing::Test {
    std::vector<std::string> log;  // outlives the routines, which write to it when destroyed
    App app;
    // Declared last and so destroyed first, while the app and the log still exist for routines
    // that are waiting.
    RoutineHost host;
};

TEST_F(RoutineHostTest, HandleTellsWhetherTheRoutineRuns) {
    EXPECT_TRUE(RoutineHandle().IsDone());
    EXPECT_TRUE(host.Start(Routine()).IsDone());

    // The closure is a temporary that is gone after this statement, while the routine lives on. A
    // capture would be read through the dead closure on resumption, so state goes in as
    // parameters, which are copied into the coroutine frame.
    auto handle = host.Start([]() -> Routine { co_await Engine::NextFrame(); }());
    EXPECT_TRUE(handle.IsRunning());
    app.Step(0.1f);
    EXPECT_TRUE(handle.IsDone());
}

TEST_F(RoutineHostTest, StoppingASuspendedRoutineDestroysItAtOnce) {
    auto a = host.Start(Forever(log, "a"));
    auto b = host.Start(Forever(log, "b"));
    app.Step(0.1f);

    host.Stop(a);
    // "a gone" is already there without another step, so the frame was destroyed inside Stop.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a gone"}));
    EXPECT_TRUE(a.IsDone());
    EXPECT_TRUE(b.IsRunning());

    app.Step(0.1f);
    b.Stop();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a gone", "b", "b gone"}));
}

TEST_F(RoutineHostTest, StopLeavesRoutinesOfOtherHostsAlone) {
    RoutineHost other;
    auto handle = other.Start(Forever(log, "a"));
    // The handle was issued by another host, so this call has no effect, and StopAll covers only
    // the routines of its own host.
    host.Stop(handle);
    host.StopAll();
    EXPECT_TRUE(handle.IsRunning());
}

TEST_F(RoutineHostTest, StopAllEndsEveryRoutineAndWhatTheyAwait) {
    auto awaiting = [](std::vector<std::string>& log) -> Routine {
        Witness witness{log, "outer"};
        co_await Forever(log, "inner");
    };
    auto a = host.Start(awaiting(log));
    auto b = host.Start(Forever(log, "b"));

    host.StopAll();
    EXPECT_TRUE(a.IsDone());
    EXPECT_TRUE(b.IsDone());
    // The awaited routine goes before its awaiter, and the two routines go in the order they were
    // started.
    EXPECT_EQ(log, (std::vector<std::string>{"inner gone", "outer gone", "b gone"}));

    // A stopped routine that was still scheduled would add entries here.
    app.RunFrames(2);
    EXPECT_EQ(log.size(), 3u);
}

// Stops every routine of its host in the given frame, then goes on to its next wait.
Routine StopAllInFrame(RoutineHost& host, std::vector<std::string>& log, int frame) {
    Witness witness{log, "stopper"};
    co_await Engine::WaitUntil([frame] { return App::FrameCount() == frame; });
    host.StopAll();
    // Still reached, because the frame that called StopAll is executing and cannot be destroyed
    // under itself.
    log.push_back("stopper goes on to its wait");
    co_await Engine::NextFrame();
    log.push_back("stopper resumed");
}

TEST_F(RoutineHostTest, StopAllFromInsideARoutineTearsItDownAtItsNextWait) {
    auto before = host.Start(Forever(log, "before"));
    auto stopper = host.Start(StopAllInFrame(host, log, 2));
    auto after = host.Start(Forever(log, "after"));
    // Frame 1: both neighbours log their names and the stopper's condition is still false.
    // Clearing leaves only what happens from frame 2 on.
    app.Step(0.1f);
    log.clear();

    // In frame 2 "before" resumes first, then the stopper destroys both neighbours, so "after"
    // never gets its turn. The stopper itself ends at its NextFrame, and frames 3 and 4 add
    // nothing.
    app.RunFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"before", "before gone", "after gone", "stopper goes on to its wait",
                                             "stopper gone"}));
    EXPECT_TRUE(before.IsDone());
    EXPECT_TRUE(stopper.IsDone());
    EXPECT_TRUE(after.IsDone());
}

TEST_F(RoutineHostTest, RoutineThatStopsItselfAndThenAwaitsARoutineDoesNotRunIt) {
    // The handle comes by reference because it exists only once Start has returned. The wait
    // before Stop makes sure that the assignment below has happened by then.
    auto routine = [](RoutineHandle& self, std::vector<std::string>& log) -> Routine {
        Witness witness{log, "self"};
        co_await Engine::NextFrame();
        self.Stop();
        // Awaiting a routine counts as a wait: the stop takes hold here, before the child's body
        // begins.
        co_await [](std::vector<std::string>& log) -> Routine {
            log.push_back("child ran");
            co_return;
        }(log);
        log.push_back("went on");
    };
    RoutineHandle self;
    self = host.Start(routine(self, log));
    app.RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"self gone"}));
}

TEST_F(RoutineHostTest, ChildThatStopsItsTaskAndReturnsDoesNotResumeItsAwaiter) {
    // Returns without any wait after the stop, so the teardown has to happen as control would pass
    // back to the parent.
    auto child = [](RoutineHost& host) -> Routine {
        host.StopAll();
        co_return;
    };
    // The captured child is read after a wait, through the closure. That works because the closure
    // is a named local that outlives the routine's run.
    auto parent = [child](RoutineHost& host, std::vector<std::string>& log) -> Routine {
        Witness witness{log, "parent"};
        co_await Engine::NextFrame();
        co_await child(host);
        log.push_back("parent went on");
    };
    auto handle = host.Start(parent(host, log));
    app.Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"parent gone"}));
    EXPECT_TRUE(handle.IsDone());
}

TEST_F(RoutineHostTest, RoutineStartedInsideAnotherMayStopBothBeforeEitherWaits) {
    auto inner = [](RoutineHost& host, std::vector<std::string>& log) -> Routine {
        Witness witness{log, "inner"};
        host.StopAll();
        co_await Engine::NextFrame();
        log.push_back("inner resumed");
    };
    auto outer = [inner](RoutineHost& host, std::vector<std::string>& log) -> Routine {
        Witness witness{log, "outer"};
        // The inner routine runs inside this call while the outer one is executing too, and its
        // StopAll applies to both. It ends at its own wait before Start returns, hence "inner
        // gone" ahead of "outer goes on".
        host.Start(inner(host, log));
        log.push_back("outer goes on");
        co_await Engine::NextFrame();
        log.push_back("outer resumed");
    };
    auto handle = host.Start(outer(host, log));
    app.RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"inner gone", "outer goes on", "outer gone"}));
    EXPECT_TRUE(handle.IsDone());
}

TEST_F(RoutineHostTest, StopFromAWaitConditionEndsTheRoutine) {
    auto routine = [](RoutineHost& host, std::vector<std::string>& log) -> Routine {
        Witness witness{log, "waiting"};
        co_await Engine::WaitUntil([&host] {
            // The condition is first tested inside Start, at frame 0, and has to fail there so
            // that the routine suspends. In frame 1 it stops its own host, and returning true
            // afterwards does not resume the routine.
            if (App::FrameCount() == 0) return false;
            host.StopAll();
            return true;
        });
        log.push_back("resumed");
    };
    auto handle = host.Start(routine(host, log));
    app.Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"waiting gone"}));
    EXPECT_TRUE(handle.IsDone());
}

TEST_F(RoutineHostTest, DestroyedHostStopsItsWaitingRoutines) {
    auto owned = std::make_unique<RoutineHost>();
    auto handle = owned->Start(Forever(log, "a"));
    app.Step(0.1f);

    owned.reset();
    // The frame is destroyed during reset, before any further step.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a gone"}));
    EXPECT_TRUE(handle.IsDone());
    app.RunFrames(2);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(RoutineHostTest, HostDestroyedByItsOwnRoutineTearsItDownSafely) {
    auto owned = std::make_unique<RoutineHost>();
    // Refers to the test's own pointer, so the reset below destroys the host that is running this
    // routine.
    auto routine = [](std::unique_ptr<RoutineHost>& owner, std::vector<std::string>& log) -> Routine {
        Witness witness{log, "a"};
        co_await Engine::NextFrame();
        owner.reset();
        log.push_back("host gone");
        co_await Engine::NextFrame();
        log.push_back("resumed");
    };
    // Started first, so it logs "b" in frame 1 before the other routine destroys the host.
    auto other = owned->Start(Forever(log, "b"));
    auto handle = owned->Start(routine(owned, log));
    app.RunFrames(3);

    EXPECT_EQ(log, (std::vector<std::string>{"b", "b gone", "host gone", "a gone"}));
    EXPECT_TRUE(handle.IsDone());
    EXPECT_TRUE(other.IsDone());
}

TEST_F(RoutineHostTest, DestroyingARoutineMayStopOrStartRoutines) {
    // A routine's local objects are destroyed when it stops; what they do then
    // must not upset the host that is stopping it.
    struct StopsOnDestruction {
        RoutineHost& host;
        std::vector<std::string>& log;
        // Runs while the host is in the middle of StopAll, so it enters StopAll again and then
        // adds a routine.
        ~StopsOnDestruction() {
            host.StopAll();
            host.Start(Forever(log, "late"));
        }
    };
    auto routine = [](RoutineHost& host, std::vector<std::string>& log) -> Routine {
        StopsOnDestruction guard{host, log};
        co_await Forever(log, "a");
    };
    host.Start(routine(host, log));
    host.Start(Forever(log, "b"));

    host.StopAll();
    // "late" began during the stop and is not swept up by it: there is no "late gone" here, and it
    // resumes in the next step.
    EXPECT_EQ(log, (std::vector<std::string>{"a gone", "b gone"}));
    app.Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"a gone", "b gone", "late"}));
}

}  // namespace
