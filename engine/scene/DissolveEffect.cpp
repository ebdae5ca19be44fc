/*
 * Counts factor_ down by frame time while playing_ is set; SetFactor leaves playing_ alone, so a
 * running dissolve carries on from the new value.
 */
#include "engine/scene/DissolveEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/App.h"
#include "engine/scene/TemplateFields.h"

namespace Engine {

void DissolveEffect::SetFactor(float factor) {
    // A NaN would pass through clamp, so every non-finite factor, minus infinity included, becomes
    // 1.
    factor_ = std::isfinite(factor) ? std::clamp(factor, 0.0f, 1.0f) : 1.0f;
}

void DissolveEffect::Play() {
    factor_ = 1;
    playing_ = true;
}

void DissolveEffect::Read(TemplateFields& fields) {
    fields.Read("duration", duration);
    float factor = factor_;
    fields.Read("factor", factor);
    SetFactor(factor);
}

void DissolveEffect::Update() {
    if (!playing_) return;
    // With duration 2 and a frame of 0.5 seconds the factor falls by 0.25; max ends it at exactly
    // 0, which the next test relies on.
    factor_ = duration > 0 ? std::max(0.0f, factor_ - App::DeltaTime() / duration) : 0.0f;
    if (factor_ == 0) playing_ = false;
}

}  // namespace Engine
