#pragma once
// Dissolves the graphics of its object away, for transitions.
//
// The factor goes from 1 (whole) to 0 (gone). While playing it falls by
// the frame time / duration in every Update until it reaches 0, where
// playing stops (a duration of 0 or less reaches 0 in the first Update).
// The front end draws the object's graphics in small cells, each of which
// fades out as the factor passes its own random threshold; at 1 they are
// drawn as usual. Children are not affected.

#include <memory>

#include "engine/scene/Component.h"

namespace Engine {

class TemplateFields;

class DissolveEffect : public Component {
public:
    float duration = 1;  // seconds from 1 to 0

    float GetFactor() const { return factor_; }
    // Clamped to 0..1.
    void SetFactor(float factor);
    // Starts dissolving from 1.
    void Play();
    bool IsPlaying() const { return playing_; }

    std::unique_ptr<Component> Clone() const override { return std::make_unique<DissolveEffect>(*this); }
    // Reads "duration" and "factor".
    void Read(TemplateFields& fields);

protected:
    void Update() override;

private:
    float factor_ = 1;
    bool playing_ = false;
};

}  // namespace Engine
