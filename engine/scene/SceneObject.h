#pragma once
// A node of the scene tree: a name, a rectangle transform, components, and
// children in sibling order (which is also drawing order: later siblings
// are drawn over earlier ones).
//
// Objects are created by a Scene (roots), by CreateChild, by Clone and by
// templates; the tree owns them. An object either lives in a scene, where
// its components run their lifecycle, or outside any (CreateDetached: the
// prototypes that templates keep), where nothing runs.
//
// Destroy marks the object and its subtree at once (IsDestroyed, not active
// in the hierarchy, skipped by updates, input and drawing, not found by
// Find) and the scene frees them in the App's DeferredDestruction phase of
// that frame; weak handles (SceneHandle, WeakRef) then read nullptr.
//
// Callbacks may change the tree while it is walked (add, destroy, move
// objects): walks go by index and never touch freed memory.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/WeakRef.h"

namespace Engine {

class CloneMap;
class Scene;

class SceneObject {
public:
    // How SetParent places the object in its new parent.
    enum class Placement {
        KeepLocal,  // the rect values stay; the object moves with its new parent
        KeepWorld,  // world position, rotation, scale and rect size stay
    };

    // An object outside any scene, owned by the caller.
    static std::unique_ptr<SceneObject> CreateDetached(std::string name);

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& GetName() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    RectTransform& GetTransform() { return transform_; }
    const RectTransform& GetTransform() const { return transform_; }

    // The scene it lives in, or nullptr outside any.
    Scene* GetScene() const { return scene_; }
    SceneObject* GetParent() const { return parent_; }
    SceneHandle GetHandle() { return SceneHandle(this); }

    // --- Children -------------------------------------------------------
    // A new active child, appended as the last sibling.
    SceneObject& CreateChild(std::string name);
    std::size_t GetChildCount() const { return children_.size(); }
    // nullptr for an index out of range.
    SceneObject* GetChild(std::size_t index) const;
    // The descendant at a path of child names relative to this object
    // ("Panel/Buttons/Ok"); an empty path is this object. Each step takes
    // the first child of that name in sibling order, active or not; objects
    // marked destroyed are not found. nullptr when absent.
    SceneObject* Find(std::string_view path) const;
    // The names from the ancestor (exclusive) down to this object joined by
    // '/'; from the root (inclusive) when the ancestor is nullptr or not an
    // ancestor.
    std::string GetPath(const SceneObject* ancestor = nullptr) const;
    bool IsChildOf(const SceneObject& ancestor) const;  // any depth; not itself

    // Moves the object under another parent as its last child; nullptr
    // makes it a root of its scene. Refused with a warning for an object
    // outside a scene, a parent in another scene (or outside one), the
    // object itself or one of its descendants.
    void SetParent(SceneObject* parent, Placement placement);
    // Moves the object under the sibling's parent, directly after it.
    void InsertAfter(SceneObject& sibling, Placement placement);

    // Sibling order. SetSiblingIndex clamps to the valid range.
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // --- Active ---------------------------------------------------------
    bool IsActiveSelf() const { return activeSelf_; }
    // Active itself, every ancestor active, and not destroyed.
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // --- Destruction ----------------------------------------------------
    // Refused with a warning for the scene's canvas root.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }

    // --- Cloning --------------------------------------------------------
    // A deep copy of this subtree under the parent (nullptr: a root of the
    // current scene), keeping the rect values. References inside the subtree
    // point into the copy, those outside stay; run-time listeners are not
    // copied. Awake and OnEnable run once the whole copy is in place.
    // nullptr, with a warning, when there is no parent and no current scene.
    SceneObject* Clone(SceneObject* parent) const;

    // --- Components -----------------------------------------------------
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    // The first component of type T (a class or an interface), or nullptr.
    // Components marked destroyed are not found.
    template <typename T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (component->IsDestroyed()) continue;
            if (auto* found = ComponentCast<T>(component.get())) return found;
        }
        return nullptr;
    }
    // This object first, then its ancestors. Without includeInactive only
    // objects active in the hierarchy count.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const SceneObject* object = this; object; object = object->parent_) {
            if (!includeInactive && !object->activeInHierarchy_) continue;
            if (auto* found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    // Every component of type T on this object and its descendants, depth
    // first in sibling order, appended to out.
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (destroyed_ || (!includeInactive && !activeInHierarchy_)) return;
        for (const auto& component : components_) {
            if (component->IsDestroyed()) continue;
            if (auto* found = ComponentCast<T>(component.get())) out.push_back(found);
        }
        for (const auto& child : children_) child->GetComponentsInChildren(out, includeInactive);
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    std::size_t GetComponentCount() const { return components_.size(); }
    Component& GetComponentAt(std::size_t index) const { return *components_[index]; }

private:
    friend class Component;
    friend class Scene;
    friend class RectTransform;
    friend const LifeToken& LifetimeOf(const SceneObject& object);
    friend const LifeToken& LifetimeOf(const RectTransform& transform);

    SceneObject(std::string name, Scene* scene, SceneObject* parent);

    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<SceneObject> Release();       // takes it out of its parent or the scene's roots
    void Adopt(std::unique_ptr<SceneObject> child);  // appends it as the last child
    // The list holding this object: its parent's children or its scene's
    // roots; nullptr for a root outside any scene.
    std::vector<std::unique_ptr<SceneObject>>* Siblings() const;

    // Recomputes activeInHierarchy down the subtree and runs the lifecycle
    // changes that follow.
    void RefreshActive();
    void MarkDestroyed();
    void CallOnDestroy();
    std::unique_ptr<SceneObject> CopyTree(CloneMap& map) const;
    void RemapTree(const CloneMap& map);
    void SetSceneTree(Scene* scene);
    // The parent's layout must be redone (a child came, went, moved in the order or changed its active flag).
    void MarkParentLayoutChanged();

    std::string name_;
    Scene* scene_;
    SceneObject* parent_;
    RectTransform transform_;
    LifeToken life_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<SceneObject>> children_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
};

inline const LifeToken& LifetimeOf(const SceneObject& object) { return object.life_; }
inline const LifeToken& LifetimeOf(const RectTransform& transform) { return transform.GetObject().life_; }

template <typename T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}

}  // namespace Engine
