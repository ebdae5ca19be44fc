/*
 * Moves a content rect behind a viewport and limits it by comparing their two boxes. GetBounds
 * expresses both in the viewport's own space, where the range and correction formulas work one
 * axis at a time. MoveContent converts the resulting movement for the content's parent. OnDrag
 * moves first and corrects afterwards, while SetNormalizedPosition computes a target already in
 * range.
 */
#include "engine/scene/ScrollRect.h"

#include <algorithm>

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"

namespace Engine {
namespace {

// The rect of one transform in another's space (axis-aligned bounds of its corners).
LocalRect RectIn(const RectTransform& rect, const RectTransform& space) {
    const Matrix3x2 toSpace = space.GetWorldToLocalMatrix() * rect.GetWorldMatrix();
    const LocalRect local = rect.GetRect();
    // All four corners are needed, since one rect may be rotated against the other: a 100 by 100
    // rect turned by 45 degrees has bounds about 141 wide.
    const Vector2 corners[] = {toSpace.Apply(local.Min()), toSpace.Apply({local.x + local.width, local.y}),
                               toSpace.Apply({local.x, local.y + local.height}), toSpace.Apply(local.Max())};
    Vector2 min = corners[0];
    Vector2 max = corners[0];
    for (const Vector2& corner : corners) {
        min = {std::min(min.x, corner.x), std::min(min.y, corner.y)};
        max = {std::max(max.x, corner.x), std::max(max.y, corner.y)};
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

// How far along the free range an axis is: 0 at the low edge, 1 at the high edge.
float Normalized(float viewMin, float viewSize, float contentMin, float contentSize) {
    // With a view at 0 of size 100 and content at -50 of size 300, the range is 200 and the result
    // 50 / 200 = 0.25.
    const float range = contentSize - viewSize;
    return range > 0 ? (viewMin - contentMin) / range : 0;
}

// The movement that keeps content inside the view on one axis: content
// larger than the view covers it, smaller content sits at the given edge
// (low: min edges together, else max edges together).
float Correction(float viewMin, float viewSize, float contentMin, float contentSize, bool smallAtLow) {
    // For a view from 0 to 100 and content of size 40 at 10, the low edge needs -10 and the high
    // edge 100 - 50 = 50.
    if (contentSize <= viewSize) {
        return smallAtLow ? viewMin - contentMin : (viewMin + viewSize) - (contentMin + contentSize);
    }
    // Larger content can leave a gap at one end only. With the same view and size 300, a start at
    // 20 gives -20; a start at -250 ends at 50 and gives 50.
    if (contentMin > viewMin) return viewMin - contentMin;
    if (contentMin + contentSize < viewMin + viewSize) return (viewMin + viewSize) - (contentMin + contentSize);
    return 0;
}

}  // namespace

bool ScrollRect::GetBounds(Bounds& bounds) const {
    const RectTransform* content = this->content.Get();
    if (!content) return false;
    const RectTransform* view = viewport ? viewport.Get() : &GetTransform();
    bounds.view = view->GetRect();
    bounds.content = RectIn(*content, *view);
    return true;
}

Vector2 ScrollRect::GetNormalizedPosition() const {
    Bounds b;
    if (!GetBounds(b)) return {};
    return {Normalized(b.view.x, b.view.width, b.content.x, b.content.width),
            Normalized(b.view.y, b.view.height, b.content.y, b.content.height)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    Bounds b;
    if (!GetBounds(b)) return;
    const Vector2 clamped{std::clamp(position.x, 0.0f, 1.0f), std::clamp(position.y, 0.0f, 1.0f)};
    Vector2 delta;
    // Solves Normalized for the content's edge: a view at 0, a range of 200 and position 0.25 want
    // the edge at -50, from which the present edge is subtracted.
    if (b.content.width > b.view.width) {
        delta.x = (b.view.x - clamped.x * (b.content.width - b.view.width)) - b.content.x;
    }
    if (b.content.height > b.view.height) {
        delta.y = (b.view.y - clamped.y * (b.content.height - b.view.height)) - b.content.y;
    }
    MoveContent(delta);
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    if (!content) return;
    const RectTransform& view = viewport ? *viewport.Get() : GetTransform();
    Vector2 delta = view.GetWorldToLocalMatrix().ApplyVector(event.delta);
    // Cut in the viewport's space, so the allowed axes are the viewport's even when it is rotated.
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    MoveContent(delta);
    Clamp();
}

void ScrollRect::MoveContent(Vector2 viewportDelta) const {
    RectTransform* moved = content.Get();
    if (!moved || (viewportDelta.x == 0 && viewportDelta.y == 0)) return;
    const RectTransform& view = viewport ? *viewport.Get() : GetTransform();
    const Vector2 world = view.GetWorldMatrix().ApplyVector(viewportDelta);
    const RectTransform* parent = moved->GetParent();
    // The anchored position moves along the parent's axes; for a root those are the world's.
    const Vector2 local = parent ? parent->GetWorldToLocalMatrix().ApplyVector(world) : world;
    moved->SetAnchoredPosition(moved->GetAnchoredPosition() + local);
}

// Measures afresh, because a move has made earlier bounds stale. The low y edge is the bottom, so
// y passes false to hold small content at the top.
void ScrollRect::Clamp() const {
    Bounds b;
    if (!GetBounds(b)) return;
    // Small content keeps to the top left.
    MoveContent({Correction(b.view.x, b.view.width, b.content.x, b.content.width, true),
                 Correction(b.view.y, b.view.height, b.content.y, b.content.height, false)});
}

void ScrollRect::RemapReferences(const CloneMap& map) {
    map.Remap(content);
    map.Remap(viewport);
}

void ScrollRect::Read(TemplateFields& fields) {
    fields.ReadRef("content", content);
    fields.ReadRef("viewport", viewport);
    fields.Read("horizontal", horizontal);
    fields.Read("vertical", vertical);
}

}  // namespace Engine
