#pragma once
// Component types by the name templates use for them.
//
// The engine's widgets are registered from the start under their class
// names: "Image", "RawImage", "Text", "CanvasGroup", "Button", "Toggle",
// "ToggleGroup", "ScrollRect", "HorizontalLayoutGroup",
// "VerticalLayoutGroup", "GridLayoutGroup", "AudioSource", "Animator",
// "Camera", "DissolveEffect".
// The game registers its own components at start-up, before the first
// template loads:
//   ComponentRegistry::Register<ConfessionCard>("ConfessionCard");
// where T has a default constructor and a method void Read(TemplateFields&).
// Registering a name again replaces the earlier entry.

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"

namespace Engine {

class ComponentRegistry {
public:
    // Adds the component to the object and reads its fields.
    using Factory = std::function<void(SceneObject& object, TemplateFields& fields)>;

    static void Register(std::string type, Factory factory);

    template <typename T>
    static void Register(std::string type) {
        Register(std::move(type), [](SceneObject& object, TemplateFields& fields) {
            object.AddComponent<T>().Read(fields);
        });
    }

    // The factory of a type name, or nullptr when none is registered.
    static const Factory* Find(std::string_view type);
};

}  // namespace Engine
