/*
 * Sets and blends the colour or alpha of UI elements. The timed routines differ only in the
 * function they hand to Blend, which keeps the time, calls that function once per frame and
 * finally calls the completion callback.
 */
#include "foundation/ColorUtils.h"

#include <algorithm>

#include "engine/App.h"

namespace Imbrel {

using Engine::Color;
using Engine::Routine;

namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

Color Lerp(Color a, Color b, float t) {
    // Keeps the result between a and b; the float overload has no such limit and relies on its
    // callers.
    t = std::clamp(t, 0.0f, 1.0f);
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// The timed blend shared by the Lerp routines: apply(t) sets the value at blend factor t.
Routine Blend(float duration, std::function<void(float)> apply, std::function<void()> done) {
    float elapsed = 0;
    // A duration of 0 or less skips the loop, so the division below never sees zero.
    while (elapsed < duration) {
        elapsed += Engine::App::DeltaTime();
        // Time is added before the value is set, so the first value is already past the start.
        // With a duration of 1 and frames of 0.4, t is 0.4, 0.8 and then exactly 1. The callback
        // follows one frame after that last value.
        apply(std::min(elapsed / duration, 1.0f));
        co_await Engine::NextFrame();
    }
    if (done) done();
}

// The graphic's colour is taken when the routine starts, not when it is made.
Routine BlendAlpha(Engine::IColorGraphic& graphic, float start, float end, float duration,
                   std::function<void()> done) {
    const Color base = graphic.GetColor();
    co_await Blend(
        duration,
        [&graphic, base, start, end](float t) {
            // Starts from the saved colour each frame, so colour changes made elsewhere during the
            // blend are overwritten.
            Color color = base;
            color.a = Lerp(start, end, t);
            graphic.SetColor(color);
        },
        std::move(done));
}

}  // namespace

void ColorUtils::SetTransparent(Engine::IColorGraphic& graphic) { SetOpacity(graphic, 0); }

void ColorUtils::SetOpaque(Engine::IColorGraphic& graphic) { SetOpacity(graphic, 1); }

void ColorUtils::SetOpacity(Engine::IColorGraphic& graphic, float opacity) {
    Color color = graphic.GetColor();
    color.a = opacity;
    graphic.SetColor(color);
}

Color ColorUtils::From255(float r, float g, float b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

Color ColorUtils::MidLerp(Color start, Color mid, Color end, float f) {
    f = std::clamp(f, 0.0f, 1.0f);
    // Each half is stretched to a full 0..1 blend: f = 0.75 gives (0.75 - 0.5) * 2 = 0.5, halfway
    // from mid to end.
    return f <= 0.5f ? Lerp(start, mid, f * 2) : Lerp(mid, end, (f - 0.5f) * 2);
}

Routine ColorUtils::LerpColor(Engine::IColorGraphic& graphic, Color start, Color end, float duration) {
    return Blend(
        duration, [&graphic, start, end](float t) { graphic.SetColor(Lerp(start, end, t)); }, nullptr);
}

Routine ColorUtils::LerpOpacity(Engine::IColorGraphic& graphic, float start, float end, float duration,
                                std::function<void()> done) {
    return BlendAlpha(graphic, start, end, duration, std::move(done));
}

Routine ColorUtils::LerpOpacity(Engine::IAlphaGroup& group, float start, float end, float duration,
                                std::function<void()> done) {
    return Blend(
        duration, [&group, start, end](float t) { group.SetAlpha(Lerp(start, end, t)); }, std::move(done));
}

}  // namespace Imbrel
