#pragma once
// One started routine: the outermost routine with everything it awaits,
// the wait it is suspended on, and its end. Engine-internal; game code holds
// a RoutineHandle (RoutineHost.h).
//
// A task is done once its routine has returned or it was stopped, and is
// never resumed after that. Its coroutine frames are destroyed as soon as
// none of them is running: at once when it is stopped while suspended, or
// when control comes back to whoever resumed it when it is stopped from
// inside (by itself, by a routine it started, or by its host dying). While
// it runs, whoever resumed it holds a reference, so nothing it does can free
// the task under its own feet.

#include <coroutine>
#include <cstdint>
#include <memory>

#include "engine/Routine.h"

namespace Engine {

class RoutineHost;

namespace Detail {

class RoutineTask : public std::enable_shared_from_this<RoutineTask> {
public:
    RoutineTask(Routine routine, RoutineHost* host);
    RoutineTask(const RoutineTask&) = delete;
    RoutineTask& operator=(const RoutineTask&) = delete;

    // Runs the routine from its start up to its first wait.
    void Begin();
    // Resumes the routine when its wait (not an end-of-frame wait) is over.
    void ResumeIfDue(std::int64_t frame, double time);
    bool WaitsForEndOfFrame() const;
    void ResumeAtEndOfFrame();

    // Ends the task; safe from anywhere, also from inside the routine itself.
    void Stop();
    bool IsDone() const { return done_; }

    // Called by the awaiters of the routine's coroutines.
    // Returns false when the routine goes on at once (a condition that holds).
    bool Suspend(std::coroutine_handle<> leaf, Wait wait);
    void OutermostReturned() { returned_ = true; }

    // The host the task belongs to; cleared when the host lets go of it.
    RoutineHost* host = nullptr;

private:
    template <typename Step>
    void Execute(Step&& step);
    void Resume();
    bool ConditionHolds();
    void Finish();

    Routine routine_;
    std::coroutine_handle<> leaf_;   // the innermost suspended coroutine
    Wait wait_;
    bool executing_ = false;
    bool returned_ = false;
    bool done_ = false;
};

}  // namespace Detail
}  // namespace Engine
