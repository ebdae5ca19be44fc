#pragma once
// What the pointer delivers, and the handler interfaces components
// implement to receive it (see PointerInput for who gets which event).

#include "engine/Math.h"

namespace Engine {

class SceneObject;

struct PointerEventData {
    Vector2 position;       // screen pixels, y up
    Vector2 delta;          // movement since the previous pointer event (the last frame's movement)
    Vector2 pressPosition;  // where the pointer went down
    SceneObject* target = nullptr;  // the object the pointer went down on (the raycast hit), if it still exists
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& event) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& event) = 0;
};

}  // namespace Engine
