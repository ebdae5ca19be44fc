/*
 * Checks that a ScrollRect moves its content by normalized position and by dragging, and stops it
 * at both ends. With 300 of content in a view of 100 there are 200 units to scroll, so the
 * content's top runs from y = 200 to y = 400.
 */
#include "engine/scene/ScrollRect.h"

#include <gtest/gtest.h>

#include "engine/scene/Image.h"
#include "support/SceneFixture.h"

namespace {

using Engine::SceneObject;
using Engine::Vector2;

// A 100 x 100 viewport at (100, 100) and content 300 tall, placed at the top.
class ScrollRectTest : public TestSupport::SceneFixture {
protected:
    ScrollRectTest() {
        // Drags reach the view only if a raycast hits it, so it needs a graphic.
        view.AddComponent<Engine::Image>();
        Engine::RectTransform& rect = content.GetTransform();
        // Stretched to the view's width and hung from its top edge; a size delta of 0 in x keeps
        // both equally wide.
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetPivot({0, 1});
        rect.SetAnchoredPosition({0, 0});
        rect.SetSizeDelta({0, 300});
        scroll.content = &rect;
        scroll.horizontal = false;
    }
    float ContentTop() const {
        const Engine::RectTransform& rect = content.GetTransform();
        return rect.TransformPoint(rect.GetRect().Max()).y;
    }

    // The order of these members matters, as content and scroll are both made from view.
    SceneObject& view = AddRect(canvas, "View", {100, 100}, {100, 100});
    SceneObject& content = view.CreateChild("Content");
    Engine::ScrollRect& scroll = view.AddComponent<Engine::ScrollRect>();
};

TEST_F(ScrollRectTest, NormalizedPositionRunsFromBottomToTop) {
    EXPECT_FLOAT_EQ(scroll.GetNormalizedPosition().y, 1);
    EXPECT_FLOAT_EQ(scroll.GetNormalizedPosition().x, 0) << "the content is no wider than the view";
    scroll.SetNormalizedPosition({0, 0});
    EXPECT_FLOAT_EQ(ContentTop(), 400);
    scroll.SetNormalizedPosition({0, 0.5f});
    EXPECT_FLOAT_EQ(ContentTop(), 300);
    EXPECT_FLOAT_EQ(scroll.GetNormalizedPosition().y, 0.5f);
    // Clamped to 1, which puts the top back at 200.
    scroll.SetNormalizedPosition({0, 7});
    EXPECT_FLOAT_EQ(ContentTop(), 200);
}

TEST_F(ScrollRectTest, DraggingMovesTheContentOnTheAllowedAxisAndStopsAtTheEnds) {
    app.GetInput().PointerDown({150, 150});
    app.GetInput().PointerMove({170, 200});
    Frame();
    // 200 + 50: the whole way since the press counts, including the part under the drag threshold.
    // The 20 in x are dropped.
    EXPECT_FLOAT_EQ(ContentTop(), 250);
    EXPECT_FLOAT_EQ(content.GetTransform().GetPosition().x, 100);
    app.GetInput().PointerMove({170, 500});
    Frame();
    // 250 + 300 = 550 is cut to 400.
    EXPECT_FLOAT_EQ(ContentTop(), 400);
    EXPECT_FLOAT_EQ(scroll.GetNormalizedPosition().y, 0);
    app.GetInput().PointerMove({170, -400});
    // The move fed before the release in the same frame still scrolls, although the pointer is far
    // outside the view.
    app.GetInput().PointerUp({170, -400});
    Frame();
    EXPECT_FLOAT_EQ(ContentTop(), 200);
}

}  // namespace
