/*
 * Turns the frame's pointer events into handler calls on scene components. ProcessFrame passes
 * them to Down, Move or Up. Down raycasts, then fixes the target and the three handlers for the
 * whole press; Move and Up reach those handlers through weak references and check them again
 * before each call. Press state lasts from Down until the end of Up, which clears it. Event data
 * must be built before lastPosition_ advances, because the delta is measured against it.
 */
#include "engine/scene/PointerInput.h"

#include "engine/Input.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// The rect belongs to the object, not to the graphic, so the first live raycast target settles the
// answer.
bool TakesInput(const SceneObject& object, Vector2 screen) {
    for (std::size_t i = 0; i < object.GetComponentCount(); ++i) {
        const auto* graphic = ComponentCast<Graphic>(&object.GetComponentAt(i));
        if (graphic && graphic->raycastTarget && graphic->IsActiveAndEnabled()) {
            return object.GetTransform().ContainsScreenPoint(screen);
        }
    }
    return false;
}

// Depth first in drawing order: the last hit is the topmost.
void RaycastTree(const SceneObject& object, Vector2 screen, const SceneObject*& hit) {
    // Returning here skips the children as well.
    if (!object.IsActiveInHierarchy()) return;
    if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->IsEnabled() && !group->blocksRaycasts) {
        return;
    }
    // Children are visited even when this rect misses the point, so a child reaching outside its
    // parent can still be hit.
    if (TakesInput(object, screen)) hit = &object;
    for (std::size_t i = 0; i < object.GetChildCount(); ++i) RaycastTree(*object.GetChild(i), screen, hit);
}

// The nearest live component implementing H, from the object up; nullptr
// when there is none or when the nearest one may not be interacted with.
template <typename H>
Component* FindHandler(SceneObject* from) {
    for (SceneObject* object = from; object; object = object->GetParent()) {
        for (std::size_t i = 0; i < object->GetComponentCount(); ++i) {
            Component& component = object->GetComponentAt(i);
            // A disabled handler does not end the search; one further up may still be found.
            if (!component.IsActiveAndEnabled() || !dynamic_cast<H*>(&component)) continue;
            return CanvasGroup::IsInteractable(*object) ? &component : nullptr;
        }
    }
    return nullptr;
}

// The handler interface of a component that still exists and is live.
template <typename H>
H* Live(const WeakRef<Component>& ref) {
    // Checked again at call time, because the component may have been disabled since the press.
    // The cast also gives nullptr for a drag handler that lacks the begin or end interface.
    Component* component = ref.Get();
    return component && component->IsActiveAndEnabled() ? dynamic_cast<H*>(component) : nullptr;
}

float DistanceSquared(Vector2 a, Vector2 b) {
    const Vector2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

}  // namespace

SceneObject* PointerInput::Raycast(Vector2 screen) const {
    const SceneObject* hit = nullptr;
    for (std::size_t i = 0; i < scene_->GetRootCount(); ++i) RaycastTree(*scene_->GetRoot(i), screen, hit);
    return const_cast<SceneObject*>(hit);
}

void PointerInput::ProcessFrame(const Input& input) {
    const auto& events = input.PointerEvents();
    for (std::size_t i = 0; i < events.size(); ++i) {
        const Input::PointerEvent& event = events[i];
        switch (event.type) {
            case Input::PointerEvent::Type::Down:
                Down(event.position);
                break;
            case Input::PointerEvent::Type::Move:
                // Moves in one frame count as one, to the last place.
                if (i + 1 < events.size() && events[i + 1].type == Input::PointerEvent::Type::Move) break;
                // Move, Move, Up in one frame gives one Move to the second position, then Up.
                Move(event.position);
                break;
            case Input::PointerEvent::Type::Up:
                Up(event.position);
                break;
        }
    }
}

PointerEventData PointerInput::MakeEvent(Vector2 position) const {
    return {position, position - lastPosition_, pressPosition_, target_.Get()};
}

void PointerInput::Down(Vector2 position) {
    // Passing the last known position means Up adds no movement, but it still delivers the up
    // event and the end of a drag or a click.
    if (pressed_) Up(lastPosition_);  // a release we never heard of
    pressed_ = true;
    dragging_ = false;
    pressPosition_ = position;
    // Set before MakeEvent, so the down event has a zero delta.
    lastPosition_ = position;
    SceneObject* hit = Raycast(position);
    target_ = SceneHandle(hit);
    // All three are looked up before OnPointerDown runs, so changes that handler makes to the tree
    // do not redirect the rest of the press.
    downHandler_ = FindHandler<IPointerDownHandler>(hit);
    clickHandler_ = FindHandler<IPointerClickHandler>(hit);
    dragHandler_ = FindHandler<IDragHandler>(hit);
    if (auto* handler = Live<IPointerDownHandler>(downHandler_)) handler->OnPointerDown(MakeEvent(position));
}

void PointerInput::Move(Vector2 position) {
    if (!pressed_) {
        lastPosition_ = position;
        return;
    }
    const PointerEventData event = MakeEvent(position);
    // Compares squares to avoid a root: with a threshold of 10, a move of (6, 8) gives 36 + 64 =
    // 100 and starts the drag. dragging_ is set even without a drag handler, so the click is
    // cancelled then too.
    if (!dragging_ && DistanceSquared(position, pressPosition_) >= dragThreshold * dragThreshold) {
        dragging_ = true;
        if (auto* handler = Live<IBeginDragHandler>(dragHandler_)) handler->OnBeginDrag(event);
    }
    if (dragging_) {
        if (auto* handler = Live<IDragHandler>(dragHandler_)) handler->OnDrag(event);
    }
    lastPosition_ = position;
}

void PointerInput::Up(Vector2 position) {
    if (!pressed_) return;
    // A release at a new place counts as a move first, so it can begin a drag or deliver the last
    // OnDrag. The up event's delta is therefore zero.
    if (!(position == lastPosition_)) Move(position);
    const PointerEventData event = MakeEvent(position);
    // Handlers called below see IsPressed() false, while IsDragging() still tells how the press
    // ended.
    pressed_ = false;
    if (auto* handler = Live<IPointerUpHandler>(downHandler_)) handler->OnPointerUp(event);
    if (dragging_) {
        if (auto* handler = Live<IEndDragHandler>(dragHandler_)) handler->OnEndDrag(event);
    } else if (Component* press = clickHandler_.Get()) {
        // A click needs the release over the same handler as the press.
        if (FindHandler<IPointerClickHandler>(Raycast(position)) == press) {
            if (auto* handler = Live<IPointerClickHandler>(clickHandler_)) handler->OnPointerClick(event);
        }
    }
    dragging_ = false;
    target_.Reset();
    downHandler_.Reset();
    clickHandler_.Reset();
    dragHandler_.Reset();
}

}  // namespace Engine
