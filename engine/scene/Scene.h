#pragma once
// The scene: the root objects, and the driver of their lifecycle.
//
// A Scene subscribes to the App's phases: in Update it first routes the
// pointer events of the frame (PointerInput), then calls Start of the
// components that became live since, then Update of the live components
// that take it; in LateUpdate it calls LateUpdate (layout groups rebuild
// there); in DeferredDestruction it frees everything destroyed during the
// frame (OnDestroy first), repeating while OnDestroy handlers destroy more.
// A frame costs nothing for objects whose components take no per-frame call.
//
// Every scene has a canvas root "Canvas" (GetCanvas) that scales to the
// screen from a reference width of 768 (see Canvas): its world space is the
// screen in pixels, its own space 768 units wide. Screens are created under
// it; objects cloned without a parent become further roots, drawn after it.
//
// One scene is the current one (Current()), from its construction to its
// destruction, like the App. Destroying the scene frees every object, with
// OnDisable and OnDestroy.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/App.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/scene/FrameList.h"
#include "engine/scene/PointerInput.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/WeakRef.h"

namespace Engine {

class Canvas;

class Scene {
public:
    // The screen a scene starts with: portrait, at the reference width.
    static constexpr Vector2 kDefaultScreenSize{768, 1366};

    explicit Scene(App& app, Vector2 screenSize = kDefaultScreenSize);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    static Scene* Current();

    App& GetApp() const { return *app_; }

    // The canvas root and its Canvas component.
    SceneObject& GetCanvas() const { return *canvas_; }
    // Resizes the canvas to the window (in pixels); a size that is not
    // positive both ways is refused with a warning.
    void SetScreenSize(Vector2 pixels);
    Vector2 GetScreenSize() const { return screenSize_; }

    // A new active root, drawn after the existing ones.
    SceneObject& CreateRoot(std::string name);
    std::size_t GetRootCount() const { return roots_.size(); }
    SceneObject* GetRoot(std::size_t index) const;
    // The object at a path whose first name is a root's ("Canvas/Menu/Ok").
    SceneObject* Find(std::string_view path) const;

    PointerInput& GetPointerInput() { return pointerInput_; }

private:
    friend class SceneObject;
    friend class Component;

    void Update();
    void LateUpdate();
    void FreeDestroyed();
    void QueueDestroyed(SceneObject& object);
    void QueueDestroyed(Component& component);
    // A component became live, or stopped being live.
    void Listen(Component& component);
    void Unlisten(Component& component);

    App* app_;
    Vector2 screenSize_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    SceneObject* canvas_ = nullptr;
    PointerInput pointerInput_;
    std::vector<WeakRef<Component>> starting_;  // live and not started yet
    FrameList updates_;
    FrameList lateUpdates_;
    std::vector<SceneHandle> destroyedObjects_;
    std::vector<WeakRef<Component>> destroyedComponents_;
    Subscription update_;
    Subscription lateUpdate_;
    Subscription deferredDestruction_;
};

}  // namespace Engine
