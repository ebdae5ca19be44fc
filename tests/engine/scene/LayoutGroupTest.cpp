/*
 * Lays out children with row, column and grid groups and compares the world position of each
 * child's bottom left corner. The first tests force a rebuild to check the arithmetic of padding,
 * spacing and alignment. The last ones change one thing in a settled row and let a frame pass, so
 * the groups have to notice the change themselves. Y points upwards, so the top of the parent is
 * at 100 and a child 20 high placed there has its corner at 80.
 */
#include "engine/scene/LayoutGroup.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/SceneFixture.h"

namespace {

using Engine::Alignment;
using Engine::SceneObject;
using Engine::Vector2;

// Each case lays out children in a 300 x 100 parent with its bottom left at
// the origin; expected is each child's world bottom left.
class LayoutGroupTest : public TestSupport::SceneFixture {
protected:
    SceneObject& parent = AddRect(canvas, "Parent", {0, 0}, {300, 100});

    SceneObject& AddChild(Vector2 size) {
        SceneObject& child = parent.CreateChild("Child");
        child.GetTransform().SetSizeDelta(size);
        // The uneven pivot makes a layout fail that sets positions without allowing for it.
        child.GetTransform().SetPivot({0.3f, 0.8f});  // any pivot
        return child;
    }
    // Corners are taken in world space, so the results do not depend on pivots or anchors.
    // Inactive children are included, and a caller has to drop them.
    std::vector<Vector2> Mins() const {
        std::vector<Vector2> mins;
        for (std::size_t i = 0; i < parent.GetChildCount(); ++i) {
            const Engine::RectTransform& rect = parent.GetChild(i)->GetTransform();
            mins.push_back(rect.TransformPoint(rect.GetRect().Min()));
        }
        return mins;
    }
};

void ExpectMins(const std::vector<Vector2>& actual, const std::vector<Vector2>& expected) {
    // Stops this helper on a length mismatch, before the loop could read past the end of the
    // shorter list.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3f) << i;
    }
}

struct LinearCase {
    const char* name;
    bool vertical;
    Alignment alignment;
    // Holds the active children only, in sibling order.
    std::vector<Vector2> mins;
};

class LinearLayoutTest : public LayoutGroupTest, public testing::WithParamInterface<LinearCase> {};

TEST_P(LinearLayoutTest, PlacesActiveChildrenInOrder) {
    const LinearCase& c = GetParam();
    Engine::HorizontalOrVerticalLayoutGroup* group;
    if (c.vertical) {
        group = &parent.AddComponent<Engine::VerticalLayoutGroup>();
    } else {
        group = &parent.AddComponent<Engine::HorizontalLayoutGroup>();
    }
    // Left 10 and top 5, which leaves 290 x 95 for the children, starting at x = 10.
    group->padding = {10, 0, 5, 0};
    group->spacing = 4;
    group->childAlignment = c.alignment;
    AddChild({50, 20});
    // Would shift the third child by 74 if it were counted, its 70 plus one more spacing of 4.
    AddChild({70, 70}).SetActive(false);
    AddChild({60, 30});
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(parent.GetTransform());
    std::vector<Vector2> mins = Mins();
    mins.erase(mins.begin() + 1);  // the inactive child is not placed
    ExpectMins(mins, c.mins);
}

// RowMiddleCenter as an example: x starts at 10 + (290 - 114) / 2 = 98, and the next child at 98 +
// 50 + 4 = 152. Each child is centred in the height on its own: (95 - 20) / 2 = 37.5 and (95 - 30)
// / 2 = 32.5. In ColumnMiddleCenter the block ends at (95 - 54) / 2 = 20.5, and the upper child
// sits 34 higher.
INSTANTIATE_TEST_SUITE_P(
    Table, LinearLayoutTest,
    testing::Values(
        // Row: widths 50 + 4 + 60 = 114 in 290; heights in 95 below the top padding.
        LinearCase{"RowUpperLeft", false, Alignment::UpperLeft, {{10, 75}, {64, 65}}},
        LinearCase{"RowMiddleCenter", false, Alignment::MiddleCenter, {{98, 37.5f}, {152, 32.5f}}},
        LinearCase{"RowLowerRight", false, Alignment::LowerRight, {{186, 0}, {240, 0}}},
        // Column: heights 20 + 4 + 30 = 54 in 95.
        LinearCase{"ColumnUpperLeft", true, Alignment::UpperLeft, {{10, 75}, {10, 41}}},
        LinearCase{"ColumnMiddleCenter", true, Alignment::MiddleCenter, {{130, 54.5f}, {125, 20.5f}}},
        LinearCase{"ColumnLowerRight", true, Alignment::LowerRight, {{250, 34}, {240, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutGroupTest, GridFillsRowsFromTheTopLeft) {
    auto& grid = parent.AddComponent<Engine::GridLayoutGroup>();
    grid.cellSize = {40, 30};
    grid.spacing = {10, 5};
    grid.padding = {0, 180, 0, 0};  // 120 wide: two columns of 40 with 10 between fit
    // The size of 1 x 1 is ignored: a grid gives its children the cell size, as checked below. The
    // third child wraps to the second row, at 70 - 30 - 5 = 35.
    for (int i = 0; i < 3; ++i) AddChild({1, 1});
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(parent.GetTransform());
    ExpectMins(Mins(), {{0, 70}, {50, 70}, {0, 35}});
    EXPECT_EQ(parent.GetChild(2)->GetTransform().GetSize(), (Vector2{40, 30}));

    // A fixed count overrides what fits. Three columns need 3 * 40 + 2 * 10 = 140, so with right
    // alignment the row sticks out on the left and starts at 120 - 140 = -20.
    grid.constraintCount = 3;
    grid.childAlignment = Alignment::UpperRight;
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(parent.GetTransform());
    ExpectMins(Mins(), {{-20, 70}, {30, 70}, {80, 70}});  // 140 wide, right-aligned in 120
}

// One change after the row (A 50 x 20, B 20 x 20, spacing 10) has settled;
// the next frame must show the new layout: B's (or the last child's) bottom left.
struct ChangeCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture and get all they need
    // as arguments.
    void (*change)(SceneObject& parent, Engine::HorizontalLayoutGroup& row);
    Vector2 lastMin;
};

class LayoutChangeTest : public LayoutGroupTest, public testing::WithParamInterface<ChangeCase> {};

TEST_P(LayoutChangeTest, GroupsRebuildByThemselvesWhenSomethingChanges) {
    auto& row = parent.AddComponent<Engine::HorizontalLayoutGroup>();
    row.spacing = 10;
    AddChild({50, 20}).SetName("A");
    AddChild({20, 20}).SetName("B");
    Frame();
    Frame();
    // Confirms the settled start, with B at 50 + 10 = 60, so that a later difference comes from
    // the change alone.
    ExpectMins(Mins(), {{0, 80}, {60, 80}});
    GetParam().change(parent, row);
    // Exactly one frame: a rebuild that came a frame late would fail here.
    Frame();
    const auto mins = Mins();
    EXPECT_NEAR(mins.back().x, GetParam().lastMin.x, 1e-3f);
    EXPECT_NEAR(mins.back().y, GetParam().lastMin.y, 1e-3f);
}

// Reordered puts B first, so the last child is A at 20 + 10 = 30. ChildAdded places C at 60 + 20 +
// 10 = 90, with its corner at 100 - 30 = 70. MovedByHand expects the old place again, since the
// group controls its children's positions. ParentResized raises the top to 200, so B moves up to
// 180.
INSTANTIATE_TEST_SUITE_P(
    Table, LayoutChangeTest,
    testing::Values(
        ChangeCase{"ChildAdded", [](SceneObject& p, auto&) { p.CreateChild("C").GetTransform().SetSizeDelta({30, 30}); },
                   {90, 70}},
        ChangeCase{"ChildResized", [](SceneObject& p, auto&) { p.Find("A")->GetTransform().SetSizeDelta({80, 20}); },
                   {90, 80}},
        ChangeCase{"ChildDeactivated", [](SceneObject& p, auto&) { p.Find("A")->SetActive(false); }, {0, 80}},
        ChangeCase{"ChildDestroyed", [](SceneObject& p, auto&) { p.Find("A")->Destroy(); }, {0, 80}},
        ChangeCase{"Reordered", [](SceneObject& p, auto&) { p.Find("A")->SetAsLastSibling(); }, {30, 80}},
        ChangeCase{"SpacingChanged", [](SceneObject&, Engine::HorizontalLayoutGroup& r) { r.spacing = 0; }, {50, 80}},
        ChangeCase{"AlignmentChanged",
                   [](SceneObject&, Engine::HorizontalLayoutGroup& r) { r.childAlignment = Alignment::LowerRight; },
                   {280, 0}},
        ChangeCase{"MovedByHand", [](SceneObject& p, auto&) { p.Find("B")->GetTransform().SetAnchoredPosition({5, 5}); },
                   {60, 80}},
        ChangeCase{"ParentResized", [](SceneObject& p, auto&) { p.GetTransform().SetSizeDelta({300, 200}); },
                   {60, 180}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
