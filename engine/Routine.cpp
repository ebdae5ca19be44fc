#include "engine/Routine.h"

#include <utility>

#include "engine/App.h"
#include "engine/RoutineTask.h"

namespace Engine {

Routine::Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

Detail::RoutineAwaiter Routine::operator co_await() && { return Detail::RoutineAwaiter{std::move(*this)}; }

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    auto& promise = finished.promise();
    if (!promise.continuation) {
        promise.task->OutermostReturned();
        return std::noop_coroutine();
    }
    if (promise.startingInline) {
        // Finished before its first wait: the awaiter goes on by returning from
        // its await_suspend, so a run of such awaits never deepens the stack.
        promise.finishedInline = true;
        return std::noop_coroutine();
    }
    // A stopped task goes no further: its awaiter stays suspended until torn down.
    if (promise.task->IsDone()) return std::noop_coroutine();
    return promise.continuation;
}

namespace Detail {

bool RoutineAwaiter::await_suspend(Routine::Handle awaiting) {
    auto& promise = child.handle_.promise();
    promise.task = awaiting.promise().task;
    promise.continuation = awaiting;
    if (promise.task->IsDone()) return true;  // stopped: stay suspended until torn down
    promise.startingInline = true;
    child.handle_.resume();
    promise.startingInline = false;
    // Suspended on a wait: its end resumes the awaiter. Finished at once: the
    // awaiter goes on now, unless the child stopped the routine.
    return !promise.finishedInline || promise.task->IsDone();
}

void RoutineAwaiter::await_resume() const {
    if (child.IsEmpty()) return;
    if (auto exception = child.handle_.promise().exception) std::rethrow_exception(exception);
}

bool WaitAwaiter::await_suspend(Routine::Handle waiting) {
    return waiting.promise().task->Suspend(waiting, std::move(wait));
}

}  // namespace Detail

namespace {

Detail::WaitAwaiter Await(Detail::Wait::Kind kind, double deadline = 0, std::function<bool()> condition = {}) {
    Detail::Wait wait;
    wait.kind = kind;
    wait.deadline = deadline;
    wait.condition = std::move(condition);
    return {std::move(wait)};
}

}  // namespace

using Kind = Detail::Wait::Kind;

Detail::WaitAwaiter Detail::UntilCondition(std::function<bool()> condition) {
    return Await(Kind::Until, 0, std::move(condition));
}

Detail::WaitAwaiter NextFrame() { return Await(Kind::NextFrame); }

Detail::WaitAwaiter WaitSeconds(float seconds) { return Await(Kind::Seconds, App::Time() + seconds); }

Detail::WaitAwaiter EndOfFrame() { return Await(Kind::EndOfFrame); }

}  // namespace Engine
