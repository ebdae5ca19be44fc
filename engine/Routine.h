#pragma once
// Resumable routines: C++20 coroutines driven by the frame loop.
//
// A function that returns Routine and uses co_await is a routine. Calling it
// runs nothing yet: the routine starts when it is started on a RoutineHost
// (RoutineHost.h) or awaited by another routine, and then runs synchronously
// up to its first wait. What a routine may wait for:
//
//   co_await NextFrame();          resumes in the next frame
//   co_await WaitSeconds(0.5f);    resumes in the first frame whose game time
//                                  has reached the start time + 0.5 s
//   co_await WaitUntil(condition); goes on at once when the condition holds,
//                                  else tests it once per frame and resumes
//                                  in the first frame in which it holds
//   co_await WaitWhile(condition); the same with the condition negated
//   co_await EndOfFrame();         resumes at the end of the current frame,
//                                  after LateUpdate (see App.h)
//   co_await OtherRoutine(...);    runs the other routine inside this one and
//                                  goes on when it has finished; one that
//                                  finishes without waiting costs no frame
//
// A wait that suspends never ends in the frame in which it began, except
// EndOfFrame (which ends in that frame's end-of-frame phase, or the next
// frame's when it began there). Seconds are game time (App::Time()); a wait
// that covers a whole number of frames ends on that frame despite rounding.
//
// An exception that leaves an awaited routine is raised again in its
// awaiter; one that leaves the outermost routine is logged and ends it.
//
// A routine's parameters are copied into it, so state passed as parameters
// lives as long as the routine. A lambda coroutine's captures live in the
// lambda object, not in the routine: such a lambda must outlive its routine.
//
// Compiler fault (g++ 12): a lambda or braced temporary that owns what it
// holds (a shared_ptr, string, function... captured by value), written inside
// a co_await expression, is destroyed twice. Name it first:
//   auto closed = [weakPopup] { return weakPopup.expired(); };
//   co_await WaitUntil(closed);
// WaitUntil and WaitWhile refuse such a temporary at compile time; for other
// awaited calls (a routine given such a lambda) the rule is the writer's.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace Engine {

namespace Detail {
class RoutineTask;
struct RoutineAwaiter;
}

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Detail::RoutineTask* task = nullptr;     // the started routine this one runs in
        std::coroutine_handle<> continuation;    // the routine that awaits this one, if any
        std::exception_ptr exception;
        bool startingInline = false;             // run by its awaiter, which has not suspended yet
        bool finishedInline = false;             // returned before its first wait

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }
    };

    // An empty routine: starting or awaiting it does nothing.
    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsEmpty() const { return !handle_; }

    // Awaiting a routine runs it inside the awaiting one.
    Detail::RoutineAwaiter operator co_await() &&;

private:
    friend class Detail::RoutineTask;
    friend struct Detail::RoutineAwaiter;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

namespace Detail {

// Owns the awaited routine until the await is over.
struct RoutineAwaiter {
    Routine child;
    bool await_ready() const noexcept { return child.IsEmpty(); }
    bool await_suspend(Routine::Handle awaiting);
    void await_resume() const;
};

// What a suspended routine waits for.
struct Wait {
    enum class Kind { None, NextFrame, Seconds, Until, EndOfFrame };
    Kind kind = Kind::None;
    std::int64_t frame = 0;   // the frame in which the wait began
    double deadline = 0;      // game time at which a Seconds wait ends
    std::function<bool()> condition;
};

struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle waiting);
    void await_resume() const noexcept {}
};

WaitAwaiter UntilCondition(std::function<bool()> condition);

// Whether a condition is safe to pass in a co_await expression (see above).
template <typename Condition>
inline constexpr bool kSafeCondition = std::is_lvalue_reference_v<Condition> ||
                                       std::is_trivially_destructible_v<std::remove_cvref_t<Condition>> ||
                                       std::is_same_v<std::remove_cvref_t<Condition>, std::function<bool()>>;

}  // namespace Detail

Detail::WaitAwaiter NextFrame();
Detail::WaitAwaiter WaitSeconds(float seconds);
Detail::WaitAwaiter EndOfFrame();

template <typename Condition>
Detail::WaitAwaiter WaitUntil(Condition&& condition) {
    static_assert(Detail::kSafeCondition<Condition>,
                  "name a condition that owns its captures before awaiting it (g++ 12 destroys the temporary twice)");
    return Detail::UntilCondition(std::forward<Condition>(condition));
}

template <typename Condition>
Detail::WaitAwaiter WaitWhile(Condition&& condition) {
    static_assert(Detail::kSafeCondition<Condition>,
                  "name a condition that owns its captures before awaiting it (g++ 12 destroys the temporary twice)");
    return Detail::UntilCondition(
        [condition = std::function<bool()>(std::forward<Condition>(condition))] { return !condition(); });
}

}  // namespace Engine
