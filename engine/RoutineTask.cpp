#include "engine/RoutineTask.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/RoutineHost.h"

namespace Engine::Detail {
namespace {

// Frame times are floats summed into a double; a wait of a whole number of
// frames must not slip to the next frame on their rounding.
constexpr double kTimeTolerance = 1e-5;

std::string Describe(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

RoutineTask::RoutineTask(Routine routine, RoutineHost* owner) : host(owner), routine_(std::move(routine)) {
    routine_.handle_.promise().task = this;
}

void RoutineTask::Begin() {
    Execute([this] { routine_.handle_.resume(); });
}

void RoutineTask::ResumeIfDue(std::int64_t frame, double time) {
    if (done_ || executing_ || wait_.frame >= frame) return;
    switch (wait_.kind) {
        case Wait::Kind::NextFrame:
            Resume();
            return;
        case Wait::Kind::Seconds:
            if (time >= wait_.deadline - kTimeTolerance) Resume();
            return;
        case Wait::Kind::Until: {
            bool holds = false;
            Execute([&] { holds = ConditionHolds(); });
            if (holds && !done_) Resume();
            return;
        }
        case Wait::Kind::None:
        case Wait::Kind::EndOfFrame:
            return;
    }
}

bool RoutineTask::WaitsForEndOfFrame() const { return !done_ && wait_.kind == Wait::Kind::EndOfFrame; }

void RoutineTask::ResumeAtEndOfFrame() {
    if (!executing_ && WaitsForEndOfFrame()) Resume();
}

void RoutineTask::Stop() {
    if (done_) return;
    done_ = true;
    if (!executing_) {
        auto self = shared_from_this();
        Finish();
    }
}

bool RoutineTask::Suspend(std::coroutine_handle<> leaf, Wait wait) {
    if (done_) return true;  // stopped from inside: stay suspended until torn down
    if (wait.kind == Wait::Kind::Until && wait.condition()) return false;
    wait.frame = App::FrameCount();
    wait_ = std::move(wait);
    leaf_ = leaf;
    return true;
}

// Runs one piece of the task's work (its coroutines or a wait condition) and
// ends the task afterwards when that work finished or stopped it.
template <typename Step>
void RoutineTask::Execute(Step&& step) {
    auto self = shared_from_this();
    executing_ = true;
    step();
    executing_ = false;
    if (returned_ && !done_) {
        done_ = true;
        if (auto exception = routine_.handle_.promise().exception) {
            Log::Exception("[Routine] Unhandled exception: " + Describe(exception));
        }
    }
    if (done_) Finish();
}

void RoutineTask::Resume() {
    auto leaf = std::exchange(leaf_, {});
    wait_ = {};
    Execute([leaf] { leaf.resume(); });
}

bool RoutineTask::ConditionHolds() {
    try {
        return wait_.condition();
    } catch (...) {
        Log::Exception("[Routine] Wait condition failed: " + Describe(std::current_exception()));
        Stop();
        return false;
    }
}

void RoutineTask::Finish() {
    // Destroying the frames runs the routines' local destructors, which may do
    // anything (even destroy the host); the host is looked at only afterwards.
    {
        Routine frames = std::move(routine_);
        leaf_ = {};
    }
    wait_ = {};
    if (auto* owner = std::exchange(host, nullptr)) owner->Forget(*this);
}

}  // namespace Engine::Detail
