#pragma once
// The frame loop.
//
// One frame runs, in this order:
//   1. input (key events fed in since the last frame take effect)
//   2. Update callbacks
//   3. routines whose waits are over, in the order they were started
//   4. Tweens, 5. Animators, 6. LateUpdate callbacks
//   7. routines waiting for the end of the frame
//   8. DeferredDestruction, 9. Draw callbacks
// Callbacks of one phase run in the order they were subscribed; one that is
// subscribed while its own phase runs first runs in the next frame.
//
// The front end calls Step with each frame's real duration and paces frames
// to the target frame rate; tests drive it headless with fixed steps, so
// every run is the same.
//
// One App is the current one (Current()), from its construction to its
// destruction; the static time queries read it and give 0 when there is
// none. A second App built while one exists logs an error and is never the
// current one.

#include <array>
#include <cstdint>
#include <functional>

#include "engine/Event.h"
#include "engine/Input.h"
#include "engine/RoutineScheduler.h"

namespace Engine {

class App {
public:
    enum class Phase { Update, Tweens, Animators, LateUpdate, DeferredDestruction, Draw };

    App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

    static App* Current();

    // The duration of the current (or last) frame, in seconds.
    static float DeltaTime();
    // Game time: the sum of the durations of all frames begun so far.
    static double Time();
    // The number of frames begun so far: 1 during the first frame.
    static std::int64_t FrameCount();

    // Runs one frame lasting deltaTime seconds (a negative or non-finite
    // duration counts as 0). Refused from inside a frame.
    void Step(float deltaTime);
    // Runs frames of the target frame time.
    void RunFrames(int count);
    // Runs frames of the target frame time until the condition holds, at
    // most maxFrames. The condition is tested before every frame and after
    // the last; returns whether it held.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames);

    // Frames per second the front end paces to; 60 unless set. A value
    // below 1 is refused with a warning.
    void SetTargetFrameRate(int framesPerSecond);
    int TargetFrameRate() const { return targetFrameRate_; }
    float TargetFrameTime() const { return 1.0f / static_cast<float>(targetFrameRate_); }

    Input& GetInput() { return input_; }

    [[nodiscard]] Subscription Subscribe(Phase phase, std::function<void()> callback);

private:
    friend class RoutineHost;
    RoutineScheduler& Routines() { return routines_; }

    void Run(Phase phase) const;

    Input input_;
    RoutineScheduler routines_;
    std::array<Event<>, 6> phases_;
    float deltaTime_ = 0;
    double time_ = 0;
    std::int64_t frameCount_ = 0;
    int targetFrameRate_ = 60;
    bool inFrame_ = false;
};

}  // namespace Engine
