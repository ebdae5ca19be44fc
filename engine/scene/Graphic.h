#pragma once
// The base of the widgets that draw: a colour (the tint, which tweens and
// colour utilities change through IColorGraphic) and whether the widget
// takes pointer input (raycastTarget). A disabled graphic is not drawn and
// takes no input.

#include "engine/Graphic.h"
#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class TemplateFields;

class Graphic : public Component, public IColorGraphic {
public:
    Graphic() : Component(kNoFrameCalls) {}

    Color color;
    bool raycastTarget = true;

    Color GetColor() const override { return color; }
    void SetColor(Color value) override { color = value; }

protected:
    // Reads "color" and "raycastTarget".
    void ReadGraphic(TemplateFields& fields);
};

}  // namespace Engine
