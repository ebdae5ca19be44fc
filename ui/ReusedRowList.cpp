/*
 * Produces list rows from a template row and fits the list's height to them. Call Next for each
 * row first, then FitScrollArea, which measures the rows as they stand.
 */
#include "ui/ReusedRowList.h"

#include <algorithm>

#include "engine/scene/LayoutGroup.h"

namespace Vaskor {

Engine::SceneObject* ReusedRowList::Next() {
    if (!template_) return nullptr;
    Engine::SceneObject* row = template_;
    if (last_) {
        // The clone copies the template as it is now, already filled if the caller filled the
        // first row, so each row's contents must be set anew.
        row = template_->Clone(template_->GetParent());
        if (!row) return nullptr;
        row->InsertAfter(*last_, Engine::SceneObject::Placement::KeepLocal);
    }
    row->SetActive(true);
    last_ = row;
    ++count_;
    return row;
}

void ReusedRowList::FitScrollArea(Engine::RectTransform* scrollArea, Engine::RectTransform* list) {
    if (!list) return;
    // Rows must be laid out before their positions are read.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(scrollArea ? *scrollArea : *list);

    // The rows' lowest edge below the list's top, in the list's own space.
    Engine::SceneObject& object = list->GetObject();
    const float top = list->GetRect().Max().y;
    float bottom = 0;
    for (std::size_t i = 0; i < object.GetChildCount(); ++i) {
        const Engine::SceneObject& row = *object.GetChild(i);
        if (!row.IsActiveSelf() || row.IsDestroyed()) continue;
        const Engine::RectTransform& rect = row.GetTransform();
        // With the top at 0, a row at y -40 whose rect reaches down to -20 ends at -60, giving a
        // height of 60.
        const float rowBottom = rect.GetLocalPosition().y + rect.GetRect().Min().y;
        bottom = std::max(bottom, top - rowBottom);
    }
    if (const auto* group = object.GetComponent<Engine::VerticalLayoutGroup>()) bottom += group->padding.bottom;
    list->SetSize({list->GetSize().x, bottom});
    // Lays the rows out again for the new height.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*list);

    if (!scrollArea) return;
    const float areaHeight = scrollArea->GetSize().y;
    if (bottom < areaHeight) scrollArea->SetSize({scrollArea->GetSize().x, bottom});
}

}  // namespace Vaskor
