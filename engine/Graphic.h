#pragma once
// What colour and opacity utilities need from UI graphics. Images and texts
// have a colour (IColorGraphic); a group of graphics has one opacity for
// all of its children (IAlphaGroup). Components from 0 to 1.

#include "engine/Math.h"

namespace Engine {

class IColorGraphic {
public:
    virtual ~IColorGraphic() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
};

class IAlphaGroup {
public:
    virtual ~IAlphaGroup() = default;
    virtual float GetAlpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

}  // namespace Engine
