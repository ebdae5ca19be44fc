/*
 * Checks the geometry of a RectTransform: mapping between screen and local points, placement by
 * anchors, pivot and size delta, and the setters that work backwards from a wanted position or
 * size. Two tables hold hand-worked cases, each run as a test of its own. Later tests cover
 * changes passing down through cached transforms and the canvas scaling to the window. Local
 * points are measured from the pivot, which for a rect from AddRect is its bottom left corner.
 */
#include "engine/scene/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/scene/Canvas.h"
#include "support/LogCapture.h"
#include "support/SceneFixture.h"

namespace {

using Engine::SceneObject;
using Engine::Vector2;

class RectTransformTest : public TestSupport::SceneFixture {};

// The tolerance takes up the rounding of floats, for instance from the sine and cosine of a turn.
void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// An object of 100 x 50, pivot in the middle, its pivot at (200, 300) on the
// screen, turned and scaled; where a screen point lands in its local space.
struct ScreenCase {
    const char* name;
    // In degrees, counter-clockwise: at 90 the local point (40, 0) lies 40 above the pivot on the
    // screen.
    float rotation;
    Vector2 scale;
    Vector2 screen;
    Vector2 local;
    bool inside;
};

class ScreenToLocalTest : public RectTransformTest, public testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenToLocalTest, MapsScreenPointsIntoTheRect) {
    const ScreenCase& c = GetParam();
    SceneObject& object = AddRect(canvas, "Object", {150, 275}, {100, 50});
    Engine::RectTransform& rect = object.GetTransform();
    rect.SetPivot({0.5f, 0.5f});
    // The middle of the rect, as (150 + 50, 275 + 25) = (200, 300). Unturned and unscaled it
    // covers x 150 to 250 and y 275 to 325.
    rect.SetAnchoredPosition({200, 300});
    rect.SetRotation(c.rotation);
    rect.SetLocalScale(c.scale);
    ExpectNear(rect.ScreenToLocal(c.screen), c.local);
    EXPECT_EQ(rect.ContainsScreenPoint(c.screen), c.inside);
    // The way back has to give the screen point again, for points outside the rect too.
    ExpectNear(rect.TransformPoint(c.local), c.screen);
}

// The local point is the offset from (200, 300), turned back and then divided by the scale. For
// TurnedAndScaledOutside the offset (60, 0) turned back by 90 is (0, -60), halved (0, -30), which
// is beyond the half height of 25. A negative scale flips the sign: in MirroredX an offset of 40
// gives -40.
INSTANTIATE_TEST_SUITE_P(
    Table, ScreenToLocalTest,
    testing::Values(ScreenCase{"Plain", 0, {1, 1}, {240, 310}, {40, 10}, true},
                    ScreenCase{"PlainOutside", 0, {1, 1}, {260, 300}, {60, 0}, false},
                    ScreenCase{"EdgeIsInside", 0, {1, 1}, {250, 325}, {50, 25}, true},
                    ScreenCase{"Turned90", 90, {1, 1}, {200, 340}, {40, 0}, true},
                    ScreenCase{"Turned90Outside", 90, {1, 1}, {240, 300}, {0, -40}, false},
                    ScreenCase{"Scaled", 0, {2, 2}, {280, 340}, {40, 20}, true},
                    ScreenCase{"TurnedAndScaled", 90, {2, 2}, {200, 380}, {40, 0}, true},
                    ScreenCase{"TurnedAndScaledOutside", 90, {2, 2}, {260, 300}, {0, -30}, false},
                    ScreenCase{"MirroredX", 0, {-1, 1}, {240, 300}, {-40, 0}, true},
                    ScreenCase{"MirroredY", 0, {1, -1}, {200, 320}, {0, -20}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A scale of zero can't be undone, so ScreenToLocal answers (0, 0). That point is a corner of this
// rect, and edges count as inside, so ContainsScreenPoint can't rely on the mapped point alone and
// has to refuse by itself.
TEST_F(RectTransformTest, ZeroScaleContainsNothing) {
    SceneObject& object = AddRect(canvas, "Object", {0, 0}, {100, 100});
    object.GetTransform().SetLocalScale({0, 1});
    EXPECT_FALSE(object.GetTransform().ContainsScreenPoint({0, 50}));
    EXPECT_EQ(object.GetTransform().ScreenToLocal({0, 50}), (Vector2{0, 0}));
}

// A child of a 400 x 200 parent (pivot bottom left at (100, 100)): its
// anchors, pivot, anchored position and size delta; its rect and world min.
struct AnchorCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vector2 size;
    Vector2 worldMin;
};

class AnchorTest : public RectTransformTest, public testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorTest, PlacesTheRectInItsParent) {
    const AnchorCase& c = GetParam();
    SceneObject& parent = AddRect(canvas, "Parent", {100, 100}, {400, 200});
    Engine::RectTransform& rect = parent.CreateChild("Child").GetTransform();
    rect.SetAnchors(c.anchorMin, c.anchorMax);
    rect.SetPivot(c.pivot);
    rect.SetAnchoredPosition(c.anchoredPosition);
    rect.SetSizeDelta(c.sizeDelta);
    ExpectNear(rect.GetSize(), c.size);
    // Min() is relative to the pivot, so TransformPoint is needed to get the corner in world
    // space.
    ExpectNear(rect.TransformPoint(rect.GetRect().Min()), c.worldMin);
}

// The size is the anchor span times the parent's size plus the size delta: for StretchBoth 400 -
// 20 = 380 and 200 - 40 = 160. The pivot sits at the same fraction of the anchor span, here the
// parent's middle (300, 200), so the bottom left is (300 - 190, 200 - 80) = (110, 120).
INSTANTIATE_TEST_SUITE_P(
    Table, AnchorTest,
    testing::Values(AnchorCase{"StretchBoth", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {380, 160}, {110, 120}},
                    AnchorCase{"StretchMoved", {0, 0}, {1, 1}, {0.5f, 0.5f}, {5, -5}, {0, 0}, {400, 200}, {105, 95}},
                    AnchorCase{"StretchWidthAtTop", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {400, 30}, {100, 270}},
                    AnchorCase{"CentreAnchor", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 0}, {50, 20}, {50, 20},
                               {285, 190}},
                    AnchorCase{"TopRightCorner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 20}, {50, 20}, {440, 270}},
                    AnchorCase{"HalfStretch", {0.5f, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}, {200, 200}, {300, 100}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RectTransformTest, ChangesReachTheSubtreeThroughTheCache) {
    SceneObject& parent = AddRect(canvas, "Parent", {100, 100}, {400, 200});
    SceneObject& child = AddRect(parent, "Child", {10, 10}, {20, 20});
    SceneObject& grandchild = AddRect(child, "Grandchild", {1, 1}, {5, 5});
    // 100 + 10 + 1 = 111. Reading the position before the parent changes matters: a stale cached
    // value would show in the checks below.
    ExpectNear(grandchild.GetTransform().GetPosition(), {111, 111});
    const auto version = grandchild.GetTransform().Version();

    parent.GetTransform().SetAnchoredPosition({200, 100});
    ExpectNear(grandchild.GetTransform().GetPosition(), {211, 111});
    EXPECT_NE(grandchild.GetTransform().Version(), version);
    parent.GetTransform().SetRotation(180);
    // The parent turns about its pivot at (200, 100), so the offset (11, 11) becomes (-11, -11).
    ExpectNear(grandchild.GetTransform().GetPosition(), {189, 89});
    parent.GetTransform().SetSizeDelta({100, 100});
    child.GetTransform().SetAnchors({1, 1}, {1, 1});
    // The child now hangs 10 beyond the parent's top right corner at 100, so its offset is 110 on
    // both axes. Half a turn gives 200 - 110 = 90 and 100 - 110 = -10, which needs the parent's
    // new size as well as its turn.
    ExpectNear(child.GetTransform().GetPosition(), {90, -10});
}

TEST_F(RectTransformTest, PositionAndSizeSettersKeepTheirMeaningUnderAnyAnchors) {
    SceneObject& parent = AddRect(canvas, "Parent", {100, 100}, {400, 200});
    parent.GetTransform().SetLocalScale({2, 2});
    Engine::RectTransform& rect = parent.CreateChild("Child").GetTransform();
    rect.SetAnchors({0.25f, 0}, {0.75f, 1});
    // The anchors alone span 200 x 200, so the setter has to make up the difference in the size
    // delta. The size is in local units, untouched by the parent's scale of 2.
    rect.SetSize({50, 60});
    ExpectNear(rect.GetSize(), {50, 60});
    rect.SetPosition({300, 500});
    ExpectNear(rect.GetPosition(), {300, 500});
    // World to local under the scaled parent: (300 - 100) / 2 = 100 and (500 - 100) / 2 = 200.
    ExpectNear(rect.GetLocalPosition(), {100, 200});
}

TEST_F(RectTransformTest, CanvasScalesToTheWindowFromTheReferenceWidth) {
    EXPECT_EQ(Engine::Canvas::kReferenceWidth, 768);
    scene.SetScreenSize({1536, 2048});
    const Engine::RectTransform& rect = canvas.GetTransform();
    // 1536 / 768 = 2. The height has no reference of its own: 2048 / 2 = 1024 units.
    EXPECT_FLOAT_EQ(canvas.GetComponent<Engine::Canvas>()->GetScaleFactor(), 2);
    ExpectNear(rect.GetSize(), {768, 1024});
    ExpectNear(rect.ScreenToLocal({1536, 2048}), {768, 1024});
    SceneObject& button = AddRect(canvas, "Button", {100, 100}, {50, 50});
    // In pixels the button covers 200 to 300. (120, 120) would lie inside only if the scale were
    // left out.
    EXPECT_TRUE(button.GetTransform().ContainsScreenPoint({250, 250}));
    EXPECT_FALSE(button.GetTransform().ContainsScreenPoint({120, 120}));

    TestSupport::LogCapture logs;
    // A width of zero is refused with a log message, and both the canvas size and the screen size
    // keep their last values.
    scene.SetScreenSize({0, 100});
    EXPECT_TRUE(logs.Contains("[Canvas]"));
    ExpectNear(rect.GetSize(), {768, 1024});
    EXPECT_EQ(scene.GetScreenSize(), (Vector2{1536, 2048}));
}

}  // namespace
