/*
 * Keeps weak references to the started routines and gives each pass its own snapshot of the live
 * ones, whose shared pointers let routines start, stop or lose their host without disturbing the
 * walk.
 */
#include "engine/RoutineScheduler.h"

#include "engine/RoutineTask.h"

namespace Engine {

void RoutineScheduler::Add(const std::shared_ptr<Detail::RoutineTask>& task) { tasks_.push_back(task); }

void RoutineScheduler::ResumeDue(std::int64_t frame, double time) {
    for (auto& task : Live()) task->ResumeIfDue(frame, time);
}

void RoutineScheduler::ResumeEndOfFrame() {
    auto waiting = Live();
    std::erase_if(waiting, [](const auto& task) { return !task->WaitsForEndOfFrame(); });
    for (auto& task : waiting) task->ResumeAtEndOfFrame();
}

std::vector<std::shared_ptr<Detail::RoutineTask>> RoutineScheduler::Live() {
    std::vector<std::shared_ptr<Detail::RoutineTask>> live;
    live.reserve(tasks_.size());
    std::erase_if(tasks_, [&](const auto& weak) {
        auto task = weak.lock();
        // A stopped task may still be referenced elsewhere, so a successful lock alone does not
        // make it live.
        if (!task || task->IsDone()) return true;
        live.push_back(std::move(task));
        return false;
    });
    return live;
}

}  // namespace Engine
