#pragma once
// Geometry of UI rectangles.

#include "engine/Math.h"
#include "engine/scene/RectTransform.h"

namespace Imbrel {

class RectUtils {
public:
    // A rectangle as placed in the world: the position of its pivot, its own
    // size, and the pivot as a fraction of the size (0,0 bottom left).
    struct Rect {
        Engine::Vector2 worldPosition;
        Engine::Vector2 size;
        Engine::Vector2 pivot;
    };

    // The centre of the rectangle, whatever its pivot.
    static Engine::Vector2 GetPosition(const Rect& rect);
    // The same for a scene rectangle: its pivot's world position, its own
    // (unscaled) size and its pivot.
    static Engine::Vector2 GetPosition(const Engine::RectTransform& rect);
};

}  // namespace Imbrel
