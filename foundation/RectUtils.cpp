/*
 * Finds a rectangle's centre by stepping back from its pivot by the pivot's distance from the
 * middle.
 */
#include "foundation/RectUtils.h"

namespace Imbrel {

// A 200 by 100 rectangle whose pivot (0, 0) lies at (10, 20) has its centre at (10 + 100, 20 + 50)
// = (110, 70).
Engine::Vector2 RectUtils::GetPosition(const Rect& rect) {
    return rect.worldPosition -
           Engine::Vector2{rect.size.x * (rect.pivot.x - 0.5f), rect.size.y * (rect.pivot.y - 0.5f)};
}

Engine::Vector2 RectUtils::GetPosition(const Engine::RectTransform& rect) {
    return GetPosition(Rect{rect.GetPosition(), rect.GetSize(), rect.GetPivot()});
}

}  // namespace Imbrel
