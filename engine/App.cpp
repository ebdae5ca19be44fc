/*
 * Drives each frame through the phase events, the input and the routine scheduler, and keeps the
 * clock that the static queries read. Step does the work; RunFrames and RunUntil only repeat it at
 * the target frame time.
 */
#include "engine/App.h"

#include <cmath>
#include <string>

#include "engine/Log.h"

namespace Engine {
namespace {

App* current = nullptr;

}  // namespace

App::App() {
    if (current) {
        Log::Error("[App] Another app is already running; this one is not the current app.");
        return;
    }
    current = this;
}

App::~App() {
    // A second app that never became current must not clear the first one's registration.
    if (current == this) current = nullptr;
}

App* App::Current() { return current; }

float App::DeltaTime() { return current ? current->deltaTime_ : 0.0f; }

double App::Time() { return current ? current->time_ : 0.0; }

std::int64_t App::FrameCount() { return current ? current->frameCount_ : 0; }

void App::Step(float deltaTime) {
    if (inFrame_) {
        Log::Error("[App] Step was called during a frame; ignored.");
        return;
    }
    if (!std::isfinite(deltaTime) || deltaTime < 0) deltaTime = 0;
    inFrame_ = true;
    // The counters advance before any callback, so the whole frame sees its own number, duration
    // and time.
    ++frameCount_;
    deltaTime_ = deltaTime;
    time_ += deltaTime;

    input_.BeginFrame();
    Run(Phase::Update);
    routines_.ResumeDue(frameCount_, time_);
    Run(Phase::Tweens);
    Run(Phase::Animators);
    Run(Phase::LateUpdate);
    routines_.ResumeEndOfFrame();
    Run(Phase::DeferredDestruction);
    Run(Phase::Draw);
    inFrame_ = false;
}

void App::RunFrames(int count) {
    // The frame time is read anew for each frame, so a rate changed by a callback applies from the
    // next one.
    for (int i = 0; i < count; ++i) Step(TargetFrameTime());
}

bool App::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Step(TargetFrameTime());
    }
    // With maxFrames 3 the condition is tested up to four times; with 0 it is tested once and no
    // frame runs.
    return condition();
}

void App::SetTargetFrameRate(int framesPerSecond) {
    if (framesPerSecond < 1) {
        Log::Warning("[App] The target frame rate must be at least 1, not " + std::to_string(framesPerSecond) + ".");
        return;
    }
    targetFrameRate_ = framesPerSecond;
}

Subscription App::Subscribe(Phase phase, std::function<void()> callback) {
    return phases_[static_cast<std::size_t>(phase)].Subscribe(std::move(callback));
}

// The enum value is the index, so phases_ needs one event per Phase: six for six.
void App::Run(Phase phase) const { phases_[static_cast<std::size_t>(phase)].Invoke(); }

}  // namespace Engine
