#pragma once
// Value tweens: a float, Vector2 or Color that moves from one value to
// another over a duration along an easing curve, handing each new value to
// an update callback.
//
// Every tween has a target: an opaque key (any object's address) by which
// tweens are asked about and cancelled together (IsTweening, Cancel). The
// key is never dereferenced. A tween may also be tied to a lifetime token;
// once the token has expired the tween is dropped without further callbacks,
// so a tween on a freed object can never call into it.
//
// Tweens run in the App's Tweens phase. A tween started during a frame
// (from anywhere, its own phase included) makes its first step in the next
// Tweens phase. Each step adds the frame time; while the delay has not
// passed nothing happens; then the update callback receives the value at
// the eased progress (elapsed - delay) / duration, capped at 1. At 1 the
// tween has ended: it stops counting for IsTweening and the completion
// callback runs once. A duration of 0 or less ends on its first step after
// the delay with the end value.
//
// Cancel and CancelAll end tweens at once without the completion callback;
// both are safe from inside any tween's callbacks (a tween cancelled there
// gets no further calls, its own current call finishing first). Tweens
// started from a callback run from the next frame on.
//
// One Tweens runner is the current one (Current()), from its construction
// to its destruction, like the App.

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/App.h"
#include "engine/Event.h"
#include "engine/Math.h"

namespace Engine {

// Easing curves: progress 0..1 to eased progress, 0 at 0 and 1 at 1.
enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuint, OutQuint, InOutQuint,
    InCirc, OutCirc, InOutCirc,
};

// The eased progress at t; t is clamped to 0..1 first.
float Evaluate(Ease ease, float t);

namespace Detail {
struct TweenState;
}

// A handle of one running tween, for setting it up right after it starts
// (the setters return the handle, so calls chain) and for asking about it
// later. It never keeps the tween alive; on an ended tween everything is a
// no-op.
class Tween {
public:
    Tween() = default;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& OnComplete(std::function<void()> onComplete);
    // Drops the tween, without callbacks, once the token has expired.
    Tween& TiedTo(std::weak_ptr<const void> lifetime);

    bool IsRunning() const;
    // Ends this tween without its completion callback.
    void Cancel() const;

private:
    friend class Tweens;
    explicit Tween(std::weak_ptr<Detail::TweenState> state) : state_(std::move(state)) {}

    std::weak_ptr<Detail::TweenState> state_;
};

class Tweens {
public:
    explicit Tweens(App& app);
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;
    ~Tweens();

    static Tweens* Current();

    Tween Value(const void* target, float from, float to, float duration, std::function<void(float)> onUpdate);
    Tween Value(const void* target, Vector2 from, Vector2 to, float duration, std::function<void(Vector2)> onUpdate);
    Tween Value(const void* target, Color from, Color to, float duration, std::function<void(Color)> onUpdate);

    // Whether a tween on the target has not ended yet.
    bool IsTweening(const void* target) const;
    void Cancel(const void* target);
    void CancelAll();
    // Tweens that have not ended.
    std::size_t RunningCount() const;

private:
    void Advance(float deltaTime);
    Tween Start(const void* target, float duration, std::function<void(float)> apply);

    std::vector<std::shared_ptr<Detail::TweenState>> tweens_;
    Subscription phase_;
};

}  // namespace Engine
