#pragma once
// The owner of running routines.
//
// Start runs a routine synchronously up to its first wait; from then on the
// current App resumes it once per frame, in the order in which routines
// were started (across all hosts). The routine belongs to the host: Stop
// ends one, StopAll ends every one, and a host that is destroyed stops all
// of its routines. Stopping also ends every routine the stopped one awaits.
//
// Stopping is safe from anywhere, including from inside one of the host's
// own routines: a routine that stops itself (or whose host dies under it)
// runs on to its next wait or its end, is never resumed, and is torn down
// there. A routine stopped while suspended is torn down at once; its local
// objects are destroyed then.
//
// RoutineHandle tells whether a started routine is still running and can
// stop it; it never keeps the routine alive.

#include <memory>
#include <vector>

#include "engine/Routine.h"

namespace Engine {

namespace Detail {
class RoutineTask;
}

class RoutineHandle {
public:
    RoutineHandle() = default;

    // True from the start until the routine has returned or was stopped.
    bool IsRunning() const;
    // Finished or stopped (an empty handle is done).
    bool IsDone() const { return !IsRunning(); }
    void Stop() const;

private:
    friend class RoutineHost;
    explicit RoutineHandle(std::weak_ptr<Detail::RoutineTask> task) : task_(std::move(task)) {}

    std::weak_ptr<Detail::RoutineTask> task_;
};

class RoutineHost {
public:
    RoutineHost() = default;
    RoutineHost(const RoutineHost&) = delete;
    RoutineHost& operator=(const RoutineHost&) = delete;
    ~RoutineHost();

    // Needs a current App (App::Current()); without one the error is logged
    // and nothing runs. An empty routine gives a done handle.
    RoutineHandle Start(Routine routine);
    // Stops the routine if it belongs to this host; others are left alone.
    void Stop(const RoutineHandle& handle);
    void StopAll();

private:
    friend class Detail::RoutineTask;
    void Forget(const Detail::RoutineTask& task);

    std::vector<std::shared_ptr<Detail::RoutineTask>> tasks_;
};

}  // namespace Engine
