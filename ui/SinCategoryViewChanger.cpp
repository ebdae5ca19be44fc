/*
 * Judges a drag over the row by its two ends alone: the start point is kept in local units, and
 * the release point is compared with it.
 */
#include "ui/SinCategoryViewChanger.h"

#include <cmath>

#include "engine/scene/CloneMap.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/TemplateFields.h"
#include "ui/SinCategoryView.h"

namespace Vaskor {

void SinCategoryViewChanger::OnBeginDrag(const Engine::PointerEventData& event) {
    startPos_ = GetTransform().ScreenToLocal(event.position);
    inDrag_ = true;
}

void SinCategoryViewChanger::OnDrag(const Engine::PointerEventData& /*event*/) {}

void SinCategoryViewChanger::OnEndDrag(const Engine::PointerEventData& event) {
    // A release without a recorded start is ignored, since startPos_ would be stale.
    if (!inDrag_) return;
    inDrag_ = false;
    // In the row's own units, so the threshold means the same on every screen.
    const Engine::Vector2 moved = GetTransform().ScreenToLocal(event.position) - startPos_;
    // With the threshold at 100, a move of (150, 40) swaps, while (100, 0) and (150, 160) do not.
    if (std::abs(moved.x) < std::abs(moved.y) || std::abs(moved.x) <= dragThreshold) return;
    if (SinCategoryView* view = parentView.Get()) view->RestartSwap();
}

void SinCategoryViewChanger::Read(Engine::TemplateFields& fields) {
    fields.ReadRef("parentView", parentView);
    fields.Read("dragThreshold", dragThreshold);
}

void SinCategoryViewChanger::RemapReferences(const Engine::CloneMap& map) { map.Remap(parentView); }

}  // namespace Vaskor
