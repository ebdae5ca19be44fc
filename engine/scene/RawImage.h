#pragma once
// A texture drawn over the rect without a sprite's atlas: an image file by
// resource path, or a render target by name (the particle layer draws into
// one), tinted by its colour. When renderTarget is set it wins.

#include <memory>
#include <string>

#include "engine/scene/Graphic.h"

namespace Engine {

class RawImage : public Graphic {
public:
    std::string texture;       // resource path of an image file
    std::string renderTarget;  // name of a render target of the front end

    std::unique_ptr<Component> Clone() const override { return std::make_unique<RawImage>(*this); }
    void Read(TemplateFields& fields);
};

}  // namespace Engine
