#pragma once
// The running routines of one App, in the order in which they were started.
// The App resumes them in that order once per frame, and resumes the
// end-of-frame waits later in the frame. Holds no routine alive: a routine
// belongs to its host (RoutineHost.h).

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

namespace Detail {
class RoutineTask;
}

class RoutineScheduler {
public:
    void Add(const std::shared_ptr<Detail::RoutineTask>& task);

    // Resumes every routine whose wait is over, in start order. Routines
    // started meanwhile begin their waits in this frame and are not due yet.
    void ResumeDue(std::int64_t frame, double time);
    // Resumes the routines that were waiting for the end of the frame when
    // this call began.
    void ResumeEndOfFrame();

private:
    // The live routines in start order; forgets the ended ones.
    std::vector<std::shared_ptr<Detail::RoutineTask>> Live();

    std::vector<std::weak_ptr<Detail::RoutineTask>> tasks_;
};

}  // namespace Engine
