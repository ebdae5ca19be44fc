#pragma once
// Routes the pointer (mouse or first touch) to the scene.
//
// Pointer events are fed in through App::GetInput() (PointerDown,
// PointerMove, PointerUp; by the SDL front end or by tests) and take effect
// in the next frame, before any component's Update. Moves fed in between
// two frames count as one move to the last position.
//
// The hit is the topmost object under the pointer that takes input: an
// object active in the hierarchy with an enabled Image, RawImage or Text
// whose raycastTarget is on and whose rect contains the point. Later
// siblings and their subtrees are over earlier ones (drawing order); later
// roots over earlier roots. A CanvasGroup with blocksRaycasts off hides its
// whole subtree from the raycast. A hit under a CanvasGroup that is not
// interactable still blocks what is below it, but no handler under such a
// group receives events.
//
// Which component gets what (nearest = the hit object itself, else its
// closest ancestor with an enabled component implementing the handler):
//   down        OnPointerDown to the nearest IPointerDownHandler
//   drag start  once the pointer has moved dragThreshold pixels from where
//               it went down: OnBeginDrag to the nearest IDragHandler (if it
//               also implements IBeginDragHandler) and then OnDrag; the
//               click is cancelled
//   move        OnDrag while dragging
//   up          OnPointerUp to the component that got OnPointerDown; then
//               OnEndDrag when dragging, else OnPointerClick to the nearest
//               IPointerClickHandler of the press when the release hits the
//               same handler's subtree
// A handler that no longer exists when its event comes is skipped.

#include "engine/Math.h"
#include "engine/scene/PointerHandlers.h"
#include "engine/scene/WeakRef.h"

namespace Engine {

class Component;
class Input;
class Scene;
class SceneObject;

class PointerInput {
public:
    static constexpr float kDefaultDragThreshold = 10;

    explicit PointerInput(Scene& scene) : scene_(&scene) {}

    // Screen pixels the pointer must move from where it went down before a drag begins.
    float dragThreshold = kDefaultDragThreshold;

    // The topmost object under the screen point that takes input, or nullptr.
    SceneObject* Raycast(Vector2 screen) const;

    bool IsPressed() const { return pressed_; }
    bool IsDragging() const { return dragging_; }

    // Handles the events of this frame; the scene calls it at the start of
    // its Update.
    void ProcessFrame(const Input& input);

private:
    void Down(Vector2 position);
    void Move(Vector2 position);
    void Up(Vector2 position);
    PointerEventData MakeEvent(Vector2 position) const;

    Scene* scene_;
    bool pressed_ = false;
    bool dragging_ = false;
    Vector2 pressPosition_;
    Vector2 lastPosition_;
    SceneHandle target_;
    WeakRef<Component> downHandler_;
    WeakRef<Component> clickHandler_;
    WeakRef<Component> dragHandler_;
};

}  // namespace Engine
