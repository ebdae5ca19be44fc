#pragma once
// Weak handles to scene objects, their transforms and their components.
//
// A WeakRef<T> remembers a target without owning it. Get() gives the target
// while it exists and nullptr once it has been freed (a destroyed object is
// freed at the end of the frame in which Destroy was called; until then
// Get() still gives it and its IsDestroyed() says true). Copying a WeakRef
// copies the reference; a clone remaps references that point into the
// cloned subtree (see CloneMap).
//
// T is SceneObject, RectTransform or a Component type. Each of them hands
// out a lifetime token (LifetimeOf); the reference holds a weak pointer to
// it, so a handle costs no allocation of its own.

#include <memory>

namespace Engine {

class SceneObject;
class RectTransform;
class Component;

using LifeToken = std::shared_ptr<const int>;

const LifeToken& LifetimeOf(const SceneObject& object);
const LifeToken& LifetimeOf(const RectTransform& transform);
const LifeToken& LifetimeOf(const Component& component);

template <typename T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* target) : target_(target) {
        if (target) life_ = LifetimeOf(*target);
    }
    WeakRef(T& target) : WeakRef(&target) {}

    T* Get() const { return life_.expired() ? nullptr : target_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = WeakRef(); }

    friend bool operator==(const WeakRef& a, const WeakRef& b) { return a.Get() == b.Get(); }
    friend bool operator==(const WeakRef& a, const T* b) { return a.Get() == b; }

private:
    T* target_ = nullptr;
    std::weak_ptr<const int> life_;
};

using SceneHandle = WeakRef<SceneObject>;

}  // namespace Engine
