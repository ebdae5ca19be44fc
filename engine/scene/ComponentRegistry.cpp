/*
 * Keeps one table from type name to a function that adds the component to an object and then reads
 * its fields. Register writes to the table and Find looks names up in it, both through All, which
 * fills in the engine's widgets on first use. No set-up call is therefore needed before either.
 */
#include "engine/scene/ComponentRegistry.h"

#include <map>

#include "engine/scene/Animator.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/Button.h"
#include "engine/scene/Camera.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/DissolveEffect.h"
#include "engine/scene/Image.h"
#include "engine/scene/LayoutGroup.h"
#include "engine/scene/RawImage.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/Text.h"
#include "engine/scene/Toggle.h"
#include "engine/scene/ToggleGroup.h"

namespace Engine {
namespace {

using Factories = std::map<std::string, ComponentRegistry::Factory, std::less<>>;

template <typename T>
void Add(Factories& factories, std::string type) {
    // The lambda captures nothing, as T is fixed at compile time; Read runs on the component
    // already added to the object.
    factories[type] = [](SceneObject& object, TemplateFields& fields) { object.AddComponent<T>().Read(fields); };
}

Factories& All() {
    static Factories factories = [] {
        Factories builtIn;
        Add<Image>(builtIn, "Image");
        Add<RawImage>(builtIn, "RawImage");
        Add<Text>(builtIn, "Text");
        Add<CanvasGroup>(builtIn, "CanvasGroup");
        Add<Button>(builtIn, "Button");
        Add<Toggle>(builtIn, "Toggle");
        Add<ToggleGroup>(builtIn, "ToggleGroup");
        Add<ScrollRect>(builtIn, "ScrollRect");
        Add<HorizontalLayoutGroup>(builtIn, "HorizontalLayoutGroup");
        Add<VerticalLayoutGroup>(builtIn, "VerticalLayoutGroup");
        Add<GridLayoutGroup>(builtIn, "GridLayoutGroup");
        Add<AudioSource>(builtIn, "AudioSource");
        Add<Animator>(builtIn, "Animator");
        Add<Camera>(builtIn, "Camera");
        Add<DissolveEffect>(builtIn, "DissolveEffect");
        return builtIn;
    }();
    return factories;
}

}  // namespace

// All puts the built-in entries in place before this one is written, so a game's own "Image"
// replaces the engine's and is not overwritten later.
void ComponentRegistry::Register(std::string type, Factory factory) { All()[std::move(type)] = std::move(factory); }

// The map's std::less<> comparator accepts a string_view without building a string. The pointer
// stays good while other names are registered, since map entries do not move.
const ComponentRegistry::Factory* ComponentRegistry::Find(std::string_view type) {
    const Factories& factories = All();
    const auto it = factories.find(type);
    return it == factories.end() ? nullptr : &it->second;
}

}  // namespace Engine
