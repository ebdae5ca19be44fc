#pragma once
// Colour and opacity helpers for UI graphics.
//
// The Set operations change a graphic's alpha and keep its colour. The Lerp
// operations are routines that blend over a duration of game time: each
// frame the elapsed time grows by the frame time and the value becomes the
// blend at elapsed / duration (at most 1), then the routine waits a frame;
// once the elapsed time reaches the duration, `done` is called (when given)
// and the routine ends. A duration of 0 or less calls `done` at once and
// leaves the value as it is. The graphic must outlive the routine.

#include <functional>

#include "engine/Graphic.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace Imbrel {

class ColorUtils {
public:
    static void SetTransparent(Engine::IColorGraphic& graphic);
    static void SetOpaque(Engine::IColorGraphic& graphic);
    static void SetOpacity(Engine::IColorGraphic& graphic, float opacity);

    // The colour of 0..255 components, opaque.
    static Engine::Color From255(float r, float g, float b);
    // f clamped to 0..1: start to mid over the first half, mid to end over the second.
    static Engine::Color MidLerp(Engine::Color start, Engine::Color mid, Engine::Color end, float f);

    static Engine::Routine LerpColor(Engine::IColorGraphic& graphic, Engine::Color start, Engine::Color end,
                                     float duration);
    // Blends the alpha; red, green and blue stay as they were at the start.
    static Engine::Routine LerpOpacity(Engine::IColorGraphic& graphic, float start, float end, float duration,
                                       std::function<void()> done = nullptr);
    static Engine::Routine LerpOpacity(Engine::IAlphaGroup& group, float start, float end, float duration,
                                       std::function<void()> done = nullptr);
};

}  // namespace Imbrel
