/*
 * Places children in a row, column or grid by setting their anchors, size and position. LateUpdate
 * calls Rebuild when the transform's change mark or the settings key shows a difference, and
 * Rebuild runs the derived class's Place. Place measures the children, aligns the whole block in
 * the padded area and hands each child to PlaceChild. Positions run right and down from the
 * parent's top left until PlaceChild converts them.
 */
#include "engine/scene/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"

namespace Engine {
namespace {

// Asks the child's own flag, not the hierarchy's, so inactive ancestors do not change which
// children count.
bool Placed(const SceneObject& child) { return child.IsActiveSelf() && !child.IsDestroyed(); }

}  // namespace

void LayoutGroup::ReadLayout(TemplateFields& fields) {
    const TemplateFields paddingFields = fields.Nested("padding");
    paddingFields.Read("left", padding.left);
    paddingFields.Read("right", padding.right);
    paddingFields.Read("top", padding.top);
    paddingFields.Read("bottom", padding.bottom);
    ReadAlignment(fields, "childAlignment", childAlignment);
}

void LayoutGroup::Rebuild() {
    Place();
    // Read after placing, so the rect is clean when its mark is cleared.
    GetTransform().GetRect();
    // Placing moves the children, itself a layout change; clearing the mark only afterwards keeps
    // the group from rebuilding every frame.
    GetTransform().ClearLayoutChange();
    applied_ = GetSettingsKey();
    built_ = true;
}

void LayoutGroup::LateUpdate() {
    if (built_ && !GetTransform().HasLayoutChange() && applied_ == GetSettingsKey()) return;
    Rebuild();
}

LayoutGroup::SettingsKey LayoutGroup::BaseSettingsKey() const {
    return {padding.left, padding.right, padding.top, padding.bottom, static_cast<float>(childAlignment)};
}

void LayoutGroup::PlaceChild(RectTransform& child, Vector2 size, float x, float y) {
    const Vector2 pivot = child.GetPivot();
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(size);
    // Moves from the corner to the pivot and flips y, which the transform counts upwards: a 100 by
    // 40 child with pivot (0.5, 0.5) at x 10, y 20 gets (60, -40).
    child.SetAnchoredPosition({x + pivot.x * size.x, -y - (1 - pivot.y) * size.y});
}

void HorizontalOrVerticalLayoutGroup::ReadLinear(TemplateFields& fields) {
    ReadLayout(fields);
    fields.Read("spacing", spacing);
}

LayoutGroup::SettingsKey HorizontalOrVerticalLayoutGroup::GetSettingsKey() const {
    SettingsKey key = BaseSettingsKey();
    key[5] = spacing;
    return key;
}

void HorizontalOrVerticalLayoutGroup::Place() {
    SceneObject& object = GetObject();
    const Vector2 area = GetTransform().GetSize();
    const float width = area.x - padding.left - padding.right;
    const float height = area.y - padding.top - padding.bottom;
    const Vector2 align = AlignmentFraction(childAlignment);

    float total = 0;
    int count = 0;
    for (std::size_t i = 0; i < object.GetChildCount(); ++i) {
        const SceneObject& child = *object.GetChild(i);
        if (!Placed(child)) continue;
        const Vector2 size = child.GetTransform().GetSize();
        total += vertical_ ? size.y : size.x;
        ++count;
    }
    if (count == 0) return;
    total += spacing * static_cast<float>(count - 1);

    // The free space is shared out by the alignment: in a row 300 wide without padding, children
    // of 50 and 70 with spacing 10 total 130, so centred they start at 85 and 145. If the children
    // outgrow the area, the free space is negative and a centred block sticks out equally on both
    // sides.
    float cursor = vertical_ ? padding.top + (height - total) * (1 - align.y) : padding.left + (width - total) * align.x;
    for (std::size_t i = 0; i < object.GetChildCount(); ++i) {
        SceneObject& child = *object.GetChild(i);
        if (!Placed(child)) continue;
        RectTransform& rect = child.GetTransform();
        // Read before PlaceChild changes the anchors, on which a stretched child's size depends.
        const Vector2 size = rect.GetSize();
        if (vertical_) {
            PlaceChild(rect, size, padding.left + (width - size.x) * align.x, cursor);
            cursor += size.y + spacing;
        } else {
            PlaceChild(rect, size, cursor, padding.top + (height - size.y) * (1 - align.y));
            cursor += size.x + spacing;
        }
    }
}

// A setting that Place uses must be in the key, or changing it alone triggers no rebuild. The grid
// fills all ten slots, so another setting needs a larger SettingsKey.
LayoutGroup::SettingsKey GridLayoutGroup::GetSettingsKey() const {
    SettingsKey key = BaseSettingsKey();
    key[5] = cellSize.x;
    key[6] = cellSize.y;
    key[7] = spacing.x;
    key[8] = spacing.y;
    key[9] = static_cast<float>(constraintCount);
    return key;
}

void GridLayoutGroup::Place() {
    SceneObject& object = GetObject();
    const Vector2 area = GetTransform().GetSize();
    const float width = area.x - padding.left - padding.right;
    const float height = area.y - padding.top - padding.bottom;
    const Vector2 align = AlignmentFraction(childAlignment);

    int count = 0;
    for (std::size_t i = 0; i < object.GetChildCount(); ++i) {
        if (Placed(*object.GetChild(i))) ++count;
    }
    if (count == 0) return;
    int columns = constraintCount;
    if (columns <= 0) {
        const float step = cellSize.x + spacing.x;
        // The last column needs no spacing after it, so one spacing is added to the width: 320
        // wide with cells of 100 and spacing 10 gives 330 / 110 = 3 columns.
        columns = step > 0 ? static_cast<int>(std::floor((width + spacing.x) / step)) : 1;
        columns = std::max(columns, 1);
    }
    // With fewer children than columns, only the filled columns are aligned, so two cells in a
    // grid of five are centred as a pair.
    const int usedColumns = std::min(columns, count);
    // Rounds up: 7 children in 3 columns take 3 rows.
    const int rows = (count + columns - 1) / columns;
    const float blockWidth = static_cast<float>(usedColumns) * cellSize.x + static_cast<float>(usedColumns - 1) * spacing.x;
    const float blockHeight = static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
    const float left = padding.left + (width - blockWidth) * align.x;
    const float top = padding.top + (height - blockHeight) * (1 - align.y);

    int index = 0;
    for (std::size_t i = 0; i < object.GetChildCount(); ++i) {
        SceneObject& child = *object.GetChild(i);
        if (!Placed(child)) continue;
        const int column = index % columns;
        const int row = index / columns;
        PlaceChild(child.GetTransform(), cellSize, left + static_cast<float>(column) * (cellSize.x + spacing.x),
                   top + static_cast<float>(row) * (cellSize.y + spacing.y));
        // Counts placed children only, so a hidden one leaves no empty cell.
        ++index;
    }
}

void GridLayoutGroup::Read(TemplateFields& fields) {
    ReadLayout(fields);
    fields.Read("cellSize", cellSize);
    fields.Read("spacing", spacing);
    fields.Read("constraintCount", constraintCount);
}

namespace {

// Rebuilds without looking at change marks. An object's own groups go before its children because
// a grid sets its cells' sizes, and a group inside a cell needs that final size. An inactive
// object ends the walk for its whole subtree.
void RebuildTree(SceneObject& object) {
    if (!object.IsActiveInHierarchy()) return;
    for (std::size_t i = 0; i < object.GetComponentCount(); ++i) {
        auto* group = ComponentCast<LayoutGroup>(&object.GetComponentAt(i));
        if (group && group->IsEnabled() && !group->IsDestroyed()) group->Rebuild();
    }
    for (std::size_t i = 0; i < object.GetChildCount(); ++i) RebuildTree(*object.GetChild(i));
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) { RebuildTree(rect.GetObject()); }

}  // namespace Engine

