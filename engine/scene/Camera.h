#pragma once
// Sends its object's subtree into a render target instead of onto the
// screen. The front end keeps one target per name, as large as the screen
// and cleared to transparent every frame, drawn before the screen; a
// RawImage shows it by naming it in renderTarget (the weather layer is drawn
// this way). Only a Camera on a root object counts; one elsewhere does
// nothing.

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace Engine {

class TemplateFields;

class Camera : public Component {
public:
    std::string targetTexture;  // the render target's name

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Camera>(*this); }
    void Read(TemplateFields& fields);
};

}  // namespace Engine
