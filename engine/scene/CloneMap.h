#pragma once
// What a clone maps: each original object and component of the cloned
// subtree to its copy. Components use it in RemapReferences to point their
// references into the clone; a reference to anything outside the cloned
// subtree is left as it was.

#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/WeakRef.h"

namespace Engine {

class CloneMap {
public:
    // The copy of an original, or nullptr when it was not cloned.
    SceneObject* Find(const SceneObject* original) const {
        const auto it = objects_.find(original);
        return it == objects_.end() ? nullptr : it->second;
    }
    Component* Find(const Component* original) const {
        const auto it = components_.find(original);
        return it == components_.end() ? nullptr : it->second;
    }

    template <typename T>
    void Remap(WeakRef<T>& ref) const {
        T* original = ref.Get();
        if (!original) return;
        if constexpr (std::is_same_v<T, SceneObject>) {
            if (SceneObject* copy = Find(original)) ref = WeakRef<T>(copy);
        } else if constexpr (std::is_same_v<T, RectTransform>) {
            if (SceneObject* copy = Find(&original->GetObject())) ref = WeakRef<T>(&copy->GetTransform());
        } else {
            static_assert(std::is_base_of_v<Component, T>);
            if (Component* copy = Find(static_cast<const Component*>(original))) ref = WeakRef<T>(static_cast<T*>(copy));
        }
    }
    template <typename T>
    void Remap(std::vector<WeakRef<T>>& refs) const {
        for (auto& ref : refs) Remap(ref);
    }

private:
    friend class SceneObject;
    std::unordered_map<const SceneObject*, SceneObject*> objects_;
    std::unordered_map<const Component*, Component*> components_;
};

}  // namespace Engine
