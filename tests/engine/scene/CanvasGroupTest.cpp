/*
 * Checks the two queries that combine the canvas groups on an object and its ancestors: alphas
 * multiply, and a single group can forbid interaction. Where no group applies, the answers are 1
 * and true.
 */
#include "engine/scene/CanvasGroup.h"

#include <gtest/gtest.h>

#include "support/SceneFixture.h"

namespace {

using Engine::CanvasGroup;
using Engine::SceneObject;

class CanvasGroupTest : public TestSupport::SceneFixture {};

TEST_F(CanvasGroupTest, AlphaMultipliesDownTheTree) {
    SceneObject& outer = canvas.CreateChild("Outer");
    SceneObject& middle = outer.CreateChild("Middle");
    SceneObject& inner = middle.CreateChild("Inner");
    SceneObject& leaf = inner.CreateChild("Leaf");
    outer.AddComponent<CanvasGroup>().alpha = 0.5f;
    auto& innerGroup = inner.AddComponent<CanvasGroup>();
    innerGroup.SetAlpha(0.4f);

    EXPECT_FLOAT_EQ(CanvasGroup::GetGroupAlpha(canvas), 1);
    EXPECT_FLOAT_EQ(CanvasGroup::GetGroupAlpha(middle), 0.5f);
    // Both groups count for the leaf: 0.5 * 0.4 = 0.2. Once the inner one is disabled, only the
    // outer 0.5 is left.
    EXPECT_FLOAT_EQ(CanvasGroup::GetGroupAlpha(leaf), 0.2f);
    innerGroup.SetEnabled(false);
    EXPECT_FLOAT_EQ(CanvasGroup::GetGroupAlpha(leaf), 0.5f);
}

TEST_F(CanvasGroupTest, InteractableIsForbiddenByAnyGroupAbove) {
    SceneObject& outer = canvas.CreateChild("Outer");
    SceneObject& leaf = outer.CreateChild("Inner").CreateChild("Leaf");
    auto& group = outer.AddComponent<CanvasGroup>();
    EXPECT_TRUE(CanvasGroup::IsInteractable(leaf));
    group.interactable = false;
    EXPECT_FALSE(CanvasGroup::IsInteractable(leaf));
    // A group acts downwards only, so the canvas above it stays interactable.
    EXPECT_TRUE(CanvasGroup::IsInteractable(canvas));
}

}  // namespace
