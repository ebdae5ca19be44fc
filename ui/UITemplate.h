#pragma once
// One UI template as the game keeps it: its resource path and, once loaded,
// the template itself. An entry whose template is missing stays empty; the
// template loader's warning names the path, and so does any later attempt
// to spawn from the empty entry (ScreenSpawn).

#include <memory>
#include <string>
#include <utility>

#include "engine/scene/Template.h"

namespace Vaskor {

struct UITemplate {
    UITemplate() = default;
    explicit UITemplate(std::string resourcePath) : path(std::move(resourcePath)) {}

    std::string path;
    std::shared_ptr<const Engine::Template> asset;  // empty until loaded, and when missing

    explicit operator bool() const { return asset != nullptr; }
    // Loads (or reloads) the template at the path.
    void Load() { asset = Engine::Template::Load(path); }
};

}  // namespace Vaskor
