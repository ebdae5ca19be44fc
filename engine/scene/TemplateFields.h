#pragma once
// The fields of one component in a template, as its Read method sees them.
//
// Each Read* call looks up a key of the component's JSON object. A missing
// key leaves the value as it was (the component's default). A key of the
// wrong form leaves it too and logs a warning naming the template file, the
// object's path in the template and the component field, e.g.
//   [Template] UI/Popups/Letter.json: Letter/Panel: Image.fillAmount: expected a number
//
// Value forms: numbers and booleans as JSON literals; a Vector2 as [x, y];
// a Color as "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] with components from 0
// to 1; an enum as the name of its value.
//
// A reference field holds the path of an object relative to the template's
// root ("" is the root itself, "Panel/Ok" a descendant). References are
// resolved once the whole tree is built: a WeakRef<SceneObject> gets the
// object, a WeakRef<RectTransform> its transform, a WeakRef<SomeComponent>
// the object's first component of that type. A path that names nothing, or
// an object without such a component, logs a warning and leaves the
// reference empty.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/WeakRef.h"

namespace Engine {

class TemplateFields {
public:
    // A reference waiting for the tree: resolves the path against the root.
    struct PendingRef {
        std::string objectPath;  // where the field is, for warnings
        std::string field;       // "Type.key"
        std::string path;        // the target, relative to the root
        std::function<bool(SceneObject& target)> assign;  // false: the target lacks the component
    };

    TemplateFields(const Json& fields, std::string_view file, std::string_view objectPath, std::string_view type,
                   std::vector<PendingRef>& pending);

    // The component's JSON object, for fields of a form of their own.
    const Json& Raw() const { return fields_; }
    bool Has(std::string_view key) const { return fields_.Has(key); }
    // The fields of an object inside this one ("padding": {"left": 4});
    // warnings name it as "Type.key.inner". A key that holds something else
    // is warned about and reads as empty.
    TemplateFields Nested(std::string_view key) const;

    void Read(std::string_view key, bool& value) const;
    void Read(std::string_view key, int& value) const;
    void Read(std::string_view key, float& value) const;
    void Read(std::string_view key, std::string& value) const;
    void Read(std::string_view key, Vector2& value) const;
    void Read(std::string_view key, Color& value) const;

    template <typename E>
    void ReadEnum(std::string_view key, E& value, std::initializer_list<std::pair<std::string_view, E>> names) const {
        if (!fields_.Has(key)) return;
        const std::string& text = fields_[key].Text();
        for (const auto& [name, named] : names) {
            if (fields_[key].IsLeaf() && text == name) {
                value = named;
                return;
            }
        }
        Warn(key, "unknown value \"" + text + "\"");
    }

    template <typename T>
    void ReadRef(std::string_view key, WeakRef<T>& ref) {
        std::string path;
        if (!ReadPath(key, path)) return;
        pending_->push_back({objectPath_, type_ + "." + std::string(key), path, [&ref](SceneObject& target) {
                                 if constexpr (std::is_same_v<T, SceneObject>) {
                                     ref = WeakRef<T>(&target);
                                 } else if constexpr (std::is_same_v<T, RectTransform>) {
                                     ref = WeakRef<T>(&target.GetTransform());
                                 } else {
                                     ref = WeakRef<T>(target.GetComponent<T>());
                                 }
                                 return static_cast<bool>(ref);
                             }});
    }

    // Logs a warning about a field of this component.
    void Warn(std::string_view key, std::string_view problem) const;

    // "[Template] file: objectPath: field: problem"
    static std::string Message(std::string_view file, std::string_view objectPath, std::string_view field,
                               std::string_view problem);

private:
    bool ReadPath(std::string_view key, std::string& path) const;

    const Json& fields_;
    std::string file_;
    std::string objectPath_;
    std::string type_;
    std::vector<PendingRef>* pending_;
};

}  // namespace Engine
