#include "foundation/RectUtils.h"

#include <gtest/gtest.h>

namespace {

using Engine::Vector2;
using Imbrel::RectUtils;

struct RectCase {
    Vector2 pivot;
    Vector2 centre;
};

class RectUtilsTest : public testing::TestWithParam<RectCase> {};

TEST_P(RectUtilsTest, GivesTheCentreWhateverThePivot) {
    const RectUtils::Rect rect{{10, 20}, {100, 50}, GetParam().pivot};
    const Vector2 centre = RectUtils::GetPosition(rect);
    EXPECT_FLOAT_EQ(centre.x, GetParam().centre.x);
    EXPECT_FLOAT_EQ(centre.y, GetParam().centre.y);
}

INSTANTIATE_TEST_SUITE_P(Table, RectUtilsTest,
                         testing::Values(RectCase{{0, 1}, {60, -5}}, RectCase{{0.5f, 0.5f}, {10, 20}},
                                         RectCase{{0, 0}, {60, 45}}, RectCase{{1, 1}, {-40, -5}}));

}  // namespace
