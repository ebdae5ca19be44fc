/*
 * Puts the width scaler on an element in a small scene, steps one frame and reads back the scale,
 * the grid's cell size and the positions of the cells. The expected numbers describe two regimes:
 * a canvas narrower than 768 shrinks the element, while a wider one leaves its scale at 1 and
 * widens the grid cells instead. A disabled grid and an element outside a canvas cover the edge
 * cases.
 */
#include "foundation/UIWidthScaler.h"

#include <gtest/gtest.h>

#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutGroup.h"
#include "support/LogCapture.h"
#include "support/SceneFixture.h"

namespace {

using Engine::SceneObject;
using Engine::Vector2;

class UIWidthScalerTest : public TestSupport::SceneFixture {
protected:
    // A canvas of the width with a parent 900 wide holding the element.
    SceneObject& MakeElement(float canvasWidth, bool withGrid, bool gridEnabled = true) {
        SceneObject& root = scene.CreateRoot("Wide");
        root.AddComponent<Engine::Canvas>();
        root.GetTransform().SetSize({canvasWidth, 1000});
        SceneObject& parent = AddRect(root, "Parent", {0, 0}, {900, 500});
        SceneObject& element = AddRect(parent, "Element", {0, 0}, {900, 300});
        for (int i = 0; i < 4; ++i) AddRect(element, "Cell", {0, 0}, {10, 10});
        // The grid is added and switched on or off before the scaler, so it is already in its
        // final state when the scaler is attached.
        if (withGrid) element.AddComponent<Engine::GridLayoutGroup>().SetEnabled(gridEnabled);
        element.AddComponent<Imbrel::UIWidthScaler>();
        return element;
    }
};

TEST_F(UIWidthScalerTest, ScalesToTheCanvasWidthBeforeTheFirstUpdate) {
    struct Case {
        float canvasWidth;
        bool withGrid;
        float expectedScale;
        float expectedCellWidth;  // 0: no grid
    };
    // At 640 both axes are expected at 640 / 768, about 0.833. At 1024 the scale stays 1 and the
    // cell width becomes 900 / 3 = 300. The cell height is expected to stay 100 throughout.
    const Case cases[] = {
        {640, true, 640.0f / 768, 100},  // narrow: scaled down, cells untouched
        {640, false, 640.0f / 768, 0},
        {768, true, 1, 100},             // the reference width changes nothing
        {1024, true, 1, 300},            // wide: cells a third of the parent's 900
        {1024, false, 1, 0},
    };
    for (const Case& c : cases) {
        SceneObject& element = MakeElement(c.canvasWidth, c.withGrid);
        Frame();
        EXPECT_NEAR(element.GetTransform().GetLocalScale().x, c.expectedScale, 1e-5f) << c.canvasWidth;
        EXPECT_NEAR(element.GetTransform().GetLocalScale().y, c.expectedScale, 1e-5f) << c.canvasWidth;
        if (auto* grid = element.GetComponent<Engine::GridLayoutGroup>()) {
            EXPECT_FLOAT_EQ(grid->cellSize.x, c.expectedCellWidth) << c.canvasWidth;
            EXPECT_FLOAT_EQ(grid->cellSize.y, 100) << c.canvasWidth;
        }
        // The element's grandparent is the root, so the whole tree goes, and a frame passes before
        // the next case builds its own.
        element.GetParent()->GetParent()->Destroy();
        Frame();
    }
}

TEST_F(UIWidthScalerTest, ADisabledGridIsLaidOutOnceAndStaysDisabled) {
    SceneObject& element = MakeElement(1024, true, false);
    Frame();
    const auto* grid = element.GetComponent<Engine::GridLayoutGroup>();
    EXPECT_FALSE(grid->IsEnabled());
    EXPECT_FLOAT_EQ(grid->cellSize.x, 300);
    // The second cell sits one cell width to the right of the first.
    EXPECT_FLOAT_EQ(element.GetChild(1)->GetTransform().GetLocalPosition().x -
                        element.GetChild(0)->GetTransform().GetLocalPosition().x,
                    300);
}

TEST_F(UIWidthScalerTest, AnElementOffAnyCanvasIsAWarning) {
    TestSupport::LogCapture logs;
    SceneObject& loose = scene.CreateRoot("Loose");
    loose.AddComponent<Imbrel::UIWidthScaler>();
    Frame();
    EXPECT_TRUE(logs.Contains("[UIWidthScaler] Loose is not on a canvas"));
    // Without a canvas there is no width to compare with 768, so the scale has to stay as it was.
    EXPECT_EQ(loose.GetTransform().GetLocalScale(), (Vector2{1, 1}));
}

}  // namespace
