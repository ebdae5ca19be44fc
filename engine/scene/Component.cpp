/*
 * Turns changes of state into lifecycle calls: SetEnabled and Destroy set their flag, then Refresh
 * works out whether the component should be live, compares that with live_ and calls the hooks on
 * a difference.
 */
#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

RectTransform& Component::GetTransform() const { return object_->GetTransform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Refresh();
}

bool Component::IsActiveAndEnabled() const { return live_; }

void Component::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    Refresh();
    if (!object_) return;
    if (Scene* scene = object_->GetScene()) {
        scene->QueueDestroyed(*this);
        return;
    }
    // Outside a scene nothing runs, so the component can go at once.
    std::erase_if(object_->components_, [this](const auto& component) { return component.get() == this; });
}

void Component::Refresh() {
    const auto objectLive = [this] {
        return !destroyed_ && object_ && object_->GetScene() && object_->IsActiveInHierarchy();
    };
    if (!awoken_ && objectLive()) {
        awoken_ = true;
        Awake();
    }
    // Asks objectLive again because Awake may have disabled or destroyed the component or
    // deactivated its object.
    const bool live = awoken_ && enabled_ && objectLive();
    if (live == live_) return;
    // Set before the hooks, so a Refresh reached from inside OnEnable or OnDisable sees the new
    // state and does not repeat the call.
    live_ = live;
    Scene& scene = *object_->GetScene();
    if (live) {
        scene.Listen(*this);
        OnEnable();
    } else {
        scene.Unlisten(*this);
        OnDisable();
    }
}

}  // namespace Engine
