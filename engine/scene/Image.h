#pragma once
// A sprite drawn over the rect, tinted by its colour, optionally filled
// only in part (fillAmount from 0 to 1; values outside are clamped when
// drawn).
//
// Fill origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
// Radial360 0 bottom, 1 right, 2 top, 3 left, sweeping clockwise or not.

#include <memory>
#include <string>

#include "engine/scene/Graphic.h"

namespace Engine {

class Image : public Graphic {
public:
    enum class FillMethod { None, Horizontal, Vertical, Radial360 };

    std::string sprite;  // resource path of the sprite; empty draws a plain rectangle of the colour
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Image>(*this); }
    void Read(TemplateFields& fields);
};

}  // namespace Engine
