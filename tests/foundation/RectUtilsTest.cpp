/*
 * Checks that the centre of a rectangle is found from its position, size and pivot, first with
 * plain values and then with a scene object's transform.
 */
#include "foundation/RectUtils.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"

namespace {

using Engine::Vector2;
using Imbrel::RectUtils;

struct RectCase {
    Vector2 pivot;
    Vector2 centre;
};

class RectUtilsTest : public testing::TestWithParam<RectCase> {};

TEST_P(RectUtilsTest, GivesTheCentreWhateverThePivot) {
    // The centre is the position plus (0.5 - pivot) times the size. For pivot (0, 1) that is 10 +
    // 50 = 60 and 20 - 25 = -5.
    const RectUtils::Rect rect{{10, 20}, {100, 50}, GetParam().pivot};
    const Vector2 centre = RectUtils::GetPosition(rect);
    EXPECT_FLOAT_EQ(centre.x, GetParam().centre.x);
    EXPECT_FLOAT_EQ(centre.y, GetParam().centre.y);
}

INSTANTIATE_TEST_SUITE_P(Table, RectUtilsTest,
                         testing::Values(RectCase{{0, 1}, {60, -5}}, RectCase{{0.5f, 0.5f}, {10, 20}},
                                         RectCase{{0, 0}, {60, 45}}, RectCase{{1, 1}, {-40, -5}}));

TEST(RectUtilsTransformTest, ASceneRectangleUsesItsWorldPositionAndItsOwnSize) {
    auto parent = Engine::SceneObject::CreateDetached("Parent");
    parent->GetTransform().SetAnchoredPosition({5, 5});
    parent->GetTransform().SetLocalScale({2, 2});  // moves the pivot, leaves the own size
    Engine::RectTransform& rect = parent->CreateChild("Zone").GetTransform();
    rect.SetPivot({0, 1});
    // The parent's scale doubles this offset: 5 + 2 * 2.5 = 10 and 5 + 2 * 7.5 = 20, the same
    // position as in the table.
    rect.SetAnchoredPosition({2.5f, 7.5f});
    rect.SetSizeDelta({100, 50});
    const Vector2 centre = RectUtils::GetPosition(rect);
    EXPECT_FLOAT_EQ(centre.x, 60);
    EXPECT_FLOAT_EQ(centre.y, -5);
}

}  // namespace
