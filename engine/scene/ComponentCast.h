#pragma once
// The component as a T, or nullptr: what dynamic_cast gives, made cheap for
// the lookups the scene does every frame (GetComponent on thousands of
// objects). For a T derived from Component the answer depends only on the
// component's concrete class, so it is worked out once per class and kept;
// interfaces (handler interfaces, IColorGraphic) still go through
// dynamic_cast. The kept answers are not guarded for threads: the scene
// lives on the main thread.

#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

template <typename T>
const T* ComponentCast(const Component* component) {
    if constexpr (std::is_base_of_v<Component, T>) {
        struct Known {
            const std::type_info* type;
            bool isT;
        };
        static std::vector<Known> known;
        const std::type_info* type = &typeid(*component);
        for (const Known& entry : known) {
            if (entry.type == type) return entry.isT ? static_cast<const T*>(component) : nullptr;
        }
        const T* cast = dynamic_cast<const T*>(component);
        known.push_back({type, cast != nullptr});
        return cast;
    } else {
        return dynamic_cast<const T*>(component);
    }
}

template <typename T>
T* ComponentCast(Component* component) {
    return const_cast<T*>(ComponentCast<T>(static_cast<const Component*>(component)));
}

}  // namespace Engine
