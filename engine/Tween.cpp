/*
 * Moves values along easing curves and reports each step through callbacks. The typed Value
 * overloads wrap their end points and update callback into one function of eased progress, so a
 * single untyped state serves floats, vectors and colors. The runner's list owns those states,
 * while handles refer to them weakly. Cancelling only marks a state as ended; Advance, called once
 * per Tweens phase, steps the live states and removes the dead ones after its loop.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Log.h"

namespace Engine {

namespace Detail {

struct TweenState {
    const void* target = nullptr;
    float duration = 0;
    float delay = 0;
    float elapsed = 0;
    Ease ease = Ease::Linear;
    std::int64_t startFrame = 0;        // steps begin in the frame after this one
    std::function<void(float)> apply;   // eased progress to value, handed to the update callback
    std::function<void()> onComplete;
    std::weak_ptr<const void> lifetime;
    bool tied = false;
    bool ended = false;

    // The separate tied flag is needed because a weak pointer that was never set also counts as
    // expired; without it, untied tweens would be dead from the start.
    bool IsLive() const { return !ended && !(tied && lifetime.expired()); }
};

}  // namespace Detail

namespace {

Tweens* current = nullptr;

float Power(float t, int exponent) {
    float result = 1;
    for (int i = 0; i < exponent; ++i) result *= t;
    return result;
}

// In, out and in-out forms of t^exponent.
float PowerIn(float t, int exponent) { return Power(t, exponent); }
float PowerOut(float t, int exponent) { return 1 - Power(1 - t, exponent); }
// Two half-size curves joined at 0.5: with exponent 2, t = 0.25 gives 0.5 * 0.5 / 2 = 0.125, and t
// = 0.75 gives 1 - 0.125 = 0.875.
float PowerInOut(float t, int exponent) {
    return t < 0.5f ? Power(2 * t, exponent) / 2 : 1 - Power(2 - 2 * t, exponent) / 2;
}

float CircIn(float t) { return 1 - std::sqrt(std::max(0.0f, 1 - t * t)); }
// The max keeps rounding from pushing a negative number into the square root, which would yield
// NaN.
float CircOut(float t) { return std::sqrt(std::max(0.0f, 1 - (t - 1) * (t - 1))); }

template <typename T>
T Lerp(T from, T to, float t);

template <>
float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}
template <>
Vector2 Lerp(Vector2 from, Vector2 to, float t) {
    return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)};
}
template <>
Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

template <typename T>
std::function<void(float)> Applier(T from, T to, std::function<void(T)> onUpdate) {
    return [from, to, onUpdate = std::move(onUpdate)](float eased) {
        // Without an update callback the tween still runs its time and completes, so it can serve
        // as a plain timer.
        if (onUpdate) onUpdate(Lerp(from, to, eased));
    };
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Advance passes raw progress, which overshoots 1 on most last steps; clamping makes that step
    // land on the curve's end.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return PowerIn(t, 2);
        case Ease::OutQuad: return PowerOut(t, 2);
        case Ease::InOutQuad: return PowerInOut(t, 2);
        case Ease::InCubic: return PowerIn(t, 3);
        case Ease::OutCubic: return PowerOut(t, 3);
        case Ease::InOutCubic: return PowerInOut(t, 3);
        case Ease::InQuint: return PowerIn(t, 5);
        case Ease::OutQuint: return PowerOut(t, 5);
        case Ease::InOutQuint: return PowerInOut(t, 5);
        case Ease::InCirc: return CircIn(t);
        case Ease::OutCirc: return CircOut(t);
        case Ease::InOutCirc: return t < 0.5f ? CircIn(2 * t) / 2 : 0.5f + CircOut(2 * t - 1) / 2;
    }
    return t;
}

// --- Tween ---------------------------------------------------------------

Tween& Tween::SetEase(Ease ease) {
    if (auto state = state_.lock()) state->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // NaN and infinite delays become 0, since a tween waiting on either would not end properly.
    if (auto state = state_.lock()) state->delay = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> onComplete) {
    if (auto state = state_.lock()) state->onComplete = std::move(onComplete);
    return *this;
}

Tween& Tween::TiedTo(std::weak_ptr<const void> lifetime) {
    if (auto state = state_.lock()) {
        state->lifetime = std::move(lifetime);
        // Set even for an empty token, which counts as expired and so drops the tween.
        state->tied = true;
    }
    return *this;
}

bool Tween::IsRunning() const {
    const auto state = state_.lock();
    return state && state->IsLive();
}

void Tween::Cancel() const {
    if (auto state = state_.lock()) state->ended = true;
}

// --- Tweens --------------------------------------------------------------

Tweens::Tweens(App& app) : phase_(app.Subscribe(App::Phase::Tweens, [this] { Advance(App::DeltaTime()); })) {
    // A second runner still advances its own tweens, because its subscription was made in the
    // initializer list; it just isn't returned by Current.
    if (current) {
        Log::Error("[Tweens] Another tween runner exists; this one is not the current one.");
        return;
    }
    current = this;
}

Tweens::~Tweens() {
    // A runner that never became current must not clear the pointer to the one that did.
    if (current == this) current = nullptr;
}

Tweens* Tweens::Current() { return current; }

Tween Tweens::Value(const void* target, float from, float to, float duration, std::function<void(float)> onUpdate) {
    return Start(target, duration, Applier(from, to, std::move(onUpdate)));
}

Tween Tweens::Value(const void* target, Vector2 from, Vector2 to, float duration,
                    std::function<void(Vector2)> onUpdate) {
    return Start(target, duration, Applier(from, to, std::move(onUpdate)));
}

Tween Tweens::Value(const void* target, Color from, Color to, float duration, std::function<void(Color)> onUpdate) {
    return Start(target, duration, Applier(from, to, std::move(onUpdate)));
}

Tween Tweens::Start(const void* target, float duration, std::function<void(float)> apply) {
    auto state = std::make_shared<Detail::TweenState>();
    state->target = target;
    // Negative durations are kept here; Advance treats them like 0.
    state->duration = std::isfinite(duration) ? duration : 0.0f;
    state->startFrame = App::FrameCount();
    state->apply = std::move(apply);
    tweens_.push_back(state);
    return Tween(state);
}

bool Tweens::IsTweening(const void* target) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [target](const auto& tween) { return tween->target == target && tween->IsLive(); });
}

void Tweens::Cancel(const void* target) {
    for (const auto& tween : tweens_) {
        // Marked rather than erased, because a callback may call this while Advance is walking the
        // list by index.
        if (tween->target == target) tween->ended = true;
    }
}

void Tweens::CancelAll() {
    for (const auto& tween : tweens_) tween->ended = true;
}

std::size_t Tweens::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& tween) { return tween->IsLive(); }));
}

void Tweens::Advance(float deltaTime) {
    const std::int64_t frame = App::FrameCount();
    // By index: callbacks may start tweens, which are appended and skipped
    // here because they started in this frame.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        // The copy keeps the state alive and reachable even if a callback appends a tween and the
        // vector reallocates.
        const std::shared_ptr<Detail::TweenState> tween = tweens_[i];
        if (!tween->IsLive() || tween->startFrame >= frame) continue;
        tween->elapsed += deltaTime;
        if (tween->elapsed < tween->delay) continue;
        // Time beyond the delay already counts: with delay 1, duration 2 and elapsed 1.5, progress
        // is 0.25.
        const float progress = tween->duration > 0 ? (tween->elapsed - tween->delay) / tween->duration : 1.0f;
        const bool ends = progress >= 1;
        tween->apply(Evaluate(tween->ease, progress));
        // The update callback may have cancelled the tween or let its token expire, and then
        // completion must not be reported.
        if (!ends || !tween->IsLive()) continue;
        // Set before the completion callback, so that code asking IsTweening there no longer sees
        // this tween.
        tween->ended = true;
        if (auto onComplete = std::move(tween->onComplete)) onComplete();
    }
    std::erase_if(tweens_, [](const auto& tween) { return !tween->IsLive(); });
}

}  // namespace Engine
