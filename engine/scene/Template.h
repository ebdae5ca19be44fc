#pragma once
// A UI template: an object tree read from a JSON file under the content
// root, kept parsed as a prototype outside any scene, and cloned into the
// scene by Instantiate. The format is described in content/UI/README.md.
//
// Load reads "<path>.json" by resource path ("UI/Popups/Letter" reads
// content/UI/Popups/Letter.json) and caches the result by path. A missing
// file or malformed JSON gives nullptr and a warning with the path. Within a
// readable file, an unknown component type, a field of the wrong form or a
// reference path that names nothing logs a warning with the file and the
// object's path, and the rest of the tree still loads.

#include <memory>
#include <string>
#include <string_view>

#include "engine/Json.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class Template {
public:
    // The cached template of the resource path, loading it on first use.
    static std::shared_ptr<const Template> Load(std::string_view path);
    // Loads and instantiates in one step; nullptr when the template cannot be loaded.
    static SceneObject* Instantiate(std::string_view path, SceneObject* parent);
    // Forgets every cached template (tests, content reloads).
    static void ClearCache();

    // Builds a template from JSON text; file names it in warnings.
    static std::shared_ptr<const Template> Parse(std::string_view text, std::string file);

    // A clone of the prototype under the parent (nullptr: a root of the
    // current scene), keeping the template's rect values.
    SceneObject* Instantiate(SceneObject* parent) const;

    const SceneObject& GetPrototype() const { return *prototype_; }
    const std::string& GetFile() const { return file_; }

private:
    Template(std::string file, std::unique_ptr<SceneObject> prototype)
        : file_(std::move(file)), prototype_(std::move(prototype)) {}

    std::string file_;
    std::unique_ptr<SceneObject> prototype_;
};

}  // namespace Engine
