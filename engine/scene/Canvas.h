#pragma once
// The canvas root's scaler: the canvas is kReferenceWidth units wide on any
// screen, scaled by screen width / reference width, with its bottom left at
// the screen's bottom left. Its world space is therefore the screen in
// pixels, and its own rect is 768 wide and as tall as the screen's
// proportions make it.

#include <memory>

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class Canvas : public Component {
public:
    static constexpr float kReferenceWidth = 768;

    Canvas() : Component(kNoFrameCalls) {}

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Canvas>(*this); }

    // Places the object's rect over a screen of this size in pixels; a size
    // that is not positive both ways is refused with a warning (false).
    bool Fit(Vector2 screenPixels);
    // Screen pixels per canvas unit.
    float GetScaleFactor() const { return scaleFactor_; }

private:
    float scaleFactor_ = 1;
};

}  // namespace Engine
