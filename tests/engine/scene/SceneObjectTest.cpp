/*
 * Checks the object tree: sibling order, lookup by path, activation, component lifecycle,
 * component search and moves to another parent. Most tests build a small tree under the fixture's
 * canvas, change it and compare names, pointers or the log of a LifecycleProbe. Activation and
 * moves take effect at once, while Start, the updates and OnDestroy wait for Frame(). A move keeps
 * either the local values or the place in the world, depending on the Placement passed in.
 */
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "support/LogCapture.h"
#include "support/SceneFixture.h"

namespace {

using Engine::SceneObject;
using Engine::Vector2;
using Placement = Engine::SceneObject::Placement;
using TestSupport::LifecycleProbe;

class SceneObjectTest : public TestSupport::SceneFixture {
protected:
    // Runs the names together in child order without a separator, so one string compares the whole
    // order.
    std::string ChildNames(const SceneObject& parent) const {
        std::string names;
        for (std::size_t i = 0; i < parent.GetChildCount(); ++i) names += parent.GetChild(i)->GetName();
        return names;
    }
};

// Sibling operations on the children A B C D: which child, which operation, the order after.
struct SiblingCase {
    const char* name;
    const char* child;
    // A plain function pointer, so the lambdas in the table can't capture anything; they reach the
    // siblings through the parent of the child they get.
    void (*operation)(SceneObject& child);
    const char* order;
};

class SiblingOrderTest : public SceneObjectTest, public testing::WithParamInterface<SiblingCase> {};

TEST_P(SiblingOrderTest, ReordersChildren) {
    SceneObject& parent = canvas.CreateChild("Parent");
    for (const char* name : {"A", "B", "C", "D"}) parent.CreateChild(name);
    // Find gives null for an unknown name, so a case has to name one of the four children.
    GetParam().operation(*parent.Find(GetParam().child));
    EXPECT_EQ(ChildNames(parent), GetParam().order);
    // The index each child reports has to agree with its place in the parent after every move,
    // also for the siblings that only shifted.
    for (std::size_t i = 0; i < parent.GetChildCount(); ++i) {
        EXPECT_EQ(parent.GetChild(i)->GetSiblingIndex(), static_cast<int>(i));
    }
}

// The index counts after the child has been taken out: A moved to 2 leaves B C D and goes in
// behind C, giving BCAD. InsertAfter has to allow for the same shift. C drops from 2 to 1 when A
// leaves, so A goes in at 2; counting from the old place of C would give BCDA. An index out of
// range goes to the nearest end.
INSTANTIATE_TEST_SUITE_P(
    Table, SiblingOrderTest,
    testing::Values(SiblingCase{"FirstToLast", "A", [](SceneObject& c) { c.SetAsLastSibling(); }, "BCDA"},
                    SiblingCase{"LastToFirst", "D", [](SceneObject& c) { c.SetAsFirstSibling(); }, "DABC"},
                    SiblingCase{"Backward", "D", [](SceneObject& c) { c.SetSiblingIndex(1); }, "ADBC"},
                    SiblingCase{"Forward", "A", [](SceneObject& c) { c.SetSiblingIndex(2); }, "BCAD"},
                    SiblingCase{"SamePlace", "B", [](SceneObject& c) { c.SetSiblingIndex(1); }, "ABCD"},
                    SiblingCase{"PastTheEndClamps", "B", [](SceneObject& c) { c.SetSiblingIndex(99); }, "ACDB"},
                    SiblingCase{"NegativeClamps", "C", [](SceneObject& c) { c.SetSiblingIndex(-3); }, "CABD"},
                    SiblingCase{"InsertAfterLaterSibling", "A",
                                [](SceneObject& c) { c.InsertAfter(*c.GetParent()->Find("C"), Placement::KeepLocal); },
                                "BCAD"},
                    SiblingCase{"InsertAfterEarlierSibling", "D",
                                [](SceneObject& c) { c.InsertAfter(*c.GetParent()->Find("A"), Placement::KeepLocal); },
                                "ADBC"}),
    [](const auto& info) { return std::string(info.param.name); });

// Panel starts under another parent, so InsertAfter has to change the parent as well as the order,
// and Panel lands before B instead of at the end.
TEST_F(SceneObjectTest, InsertAfterMovesUnderTheSiblingsParent) {
    SceneObject& list = canvas.CreateChild("List");
    list.CreateChild("A");
    SceneObject& scroll = list.CreateChild("Scroll");
    list.CreateChild("B");
    SceneObject& panel = canvas.CreateChild("Panel");
    panel.InsertAfter(scroll, Placement::KeepLocal);
    EXPECT_EQ(panel.GetParent(), &list);
    EXPECT_EQ(ChildNames(list), "AScrollPanelB");
}

TEST_F(SceneObjectTest, FindFollowsPathsAndGetPathNamesThem) {
    SceneObject& menu = canvas.CreateChild("Menu");
    SceneObject& ok = menu.CreateChild("Buttons").CreateChild("Ok");
    menu.Find("Buttons")->SetActive(false);
    EXPECT_EQ(menu.Find("Buttons/Ok"), &ok);  // inactive objects are found
    // An empty path is the object itself, but an empty part next to a slash matches nothing, as
    // the two cases with a slash at an end show.
    EXPECT_EQ(menu.Find(""), &menu);
    // A path from the scene starts with the name of a root, whereas a path from an object starts
    // with the name of a child.
    EXPECT_EQ(scene.Find("Canvas/Menu/Buttons/Ok"), &ok);
    EXPECT_EQ(menu.Find("Buttons/Cancel"), nullptr);
    EXPECT_EQ(menu.Find("Buttons/"), nullptr);
    EXPECT_EQ(menu.Find("/Buttons"), nullptr);
    EXPECT_EQ(ok.GetPath(), "Canvas/Menu/Buttons/Ok");
    // The object passed in is left out of the path, so the result can be given back to its Find.
    EXPECT_EQ(ok.GetPath(&menu), "Buttons/Ok");
    EXPECT_TRUE(ok.IsChildOf(menu));
    EXPECT_FALSE(menu.IsChildOf(ok));
}

// Each object keeps its own flag, and switching the parent never writes to the child's. That is
// why the child stays inactive when the parent comes back, until its own flag is set again.
TEST_F(SceneObjectTest, ActiveInHierarchyFollowsEveryAncestor) {
    SceneObject& parent = canvas.CreateChild("Parent");
    SceneObject& child = parent.CreateChild("Child");
    parent.SetActive(false);
    EXPECT_TRUE(child.IsActiveSelf());
    EXPECT_FALSE(child.IsActiveInHierarchy());
    child.SetActive(false);
    parent.SetActive(true);
    EXPECT_FALSE(child.IsActiveInHierarchy());
    child.SetActive(true);
    EXPECT_TRUE(child.IsActiveInHierarchy());
    // A detached object belongs to no scene, so it counts as inactive even though nothing switched
    // it off.
    EXPECT_FALSE(SceneObject::CreateDetached("Prototype")->IsActiveInHierarchy());
}

TEST_F(SceneObjectTest, LifecycleRunsInOrderAndFollowsActivation) {
    SceneObject& parent = canvas.CreateChild("Parent");
    parent.SetActive(false);
    SceneObject& child = parent.CreateChild("Child");
    auto& probe = child.AddComponent<LifecycleProbe>(&log, "p");
    EXPECT_TRUE(log.empty()) << "no Awake while inactive";

    parent.SetActive(true);
    // Both calls come from SetActive itself, before a frame has run.
    EXPECT_EQ(log, (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
    log.clear();
    Frame();
    Frame();
    // Start comes once, ahead of the first Update, and the second frame has only the two updates.
    EXPECT_EQ(log, (std::vector<std::string>{"p:Start", "p:Update", "p:LateUpdate", "p:Update", "p:LateUpdate"}));
    log.clear();

    probe.SetEnabled(false);
    // Adds nothing to the log, as a disabled component gets no updates.
    Frame();
    probe.SetEnabled(true);
    parent.SetActive(false);
    parent.SetActive(true);
    // Disabling the component and deactivating an ancestor give the same pair of calls, and Awake
    // does not come again.
    EXPECT_EQ(log, (std::vector<std::string>{"p:OnDisable", "p:OnEnable", "p:OnDisable", "p:OnEnable"}));
    log.clear();

    child.Destroy();
    // OnDisable comes inside Destroy, but OnDestroy waits for the next frame.
    EXPECT_EQ(log, (std::vector<std::string>{"p:OnDisable"}));
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"p:OnDisable", "p:OnDestroy"}));
}

TEST_F(SceneObjectTest, ComponentsAreFoundOnTheObjectItsAncestorsAndItsSubtree) {
    SceneObject& root = canvas.CreateChild("Root");
    auto& rootImage = root.AddComponent<Engine::Image>();
    SceneObject& middle = root.CreateChild("Middle");
    SceneObject& leaf = middle.CreateChild("Leaf");
    auto& leafImage = leaf.AddComponent<Engine::Image>();
    SceneObject& hidden = root.CreateChild("Hidden");
    auto& hiddenImage = hidden.AddComponent<Engine::Image>();
    hidden.SetActive(false);

    EXPECT_EQ(leaf.GetComponent<Engine::Image>(), &leafImage);
    EXPECT_EQ(middle.GetComponent<Engine::Image>(), nullptr);
    // The search starts at the object itself and goes up. Middle has no Image and gets the root's,
    // while in the next line the leaf finds its own, here through an interface instead of the
    // concrete class.
    EXPECT_EQ(middle.GetComponentInParent<Engine::Image>(), &rootImage);
    EXPECT_EQ(leaf.GetComponentInParent<Engine::IColorGraphic>(), &leafImage);
    // The order is part of the result: the object itself first, then each child with its whole
    // subtree before the next child. So the leaf's image comes before the one on Hidden, though it
    // lies deeper. Inactive objects are left out unless true is passed.
    EXPECT_EQ(root.GetComponentsInChildren<Engine::Image>(), (std::vector<Engine::Image*>{&rootImage, &leafImage}));
    EXPECT_EQ(root.GetComponentsInChildren<Engine::Image>(true),
              (std::vector<Engine::Image*>{&rootImage, &leafImage, &hiddenImage}));

    // Lookups by base class and by concrete class on the same kinds of components.
    SceneObject& label = root.CreateChild("Label");
    auto& text = label.AddComponent<Engine::Text>();
    auto& icon = label.AddComponent<Engine::Image>();
    // The second pass asks the same again, so an answer that is right only the first time would
    // show. The lookup by Graphic gives the text, which was added first, and the lookup by Image
    // has to go past it.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(label.GetComponent<Engine::Graphic>(), &text);
        EXPECT_EQ(label.GetComponent<Engine::Image>(), &icon);
        EXPECT_EQ(label.GetComponent<Engine::Text>(), &text);
        EXPECT_EQ(label.GetComponent<Engine::CanvasGroup>(), nullptr);
    }
}

TEST_F(SceneObjectTest, ReparentKeepingWorldPlacementKeepsTheWorldRect) {
    SceneObject& from = AddRect(canvas, "From", {100, 100}, {200, 200});
    from.GetTransform().SetRotation(90);
    from.GetTransform().SetLocalScale({2, 2});
    SceneObject& child = AddRect(from, "Child", {10, 20}, {40, 30});
    child.GetTransform().SetRotation(15);
    SceneObject& to = AddRect(canvas, "To", {300, 50}, {100, 100});
    // The two scales differ only in sign. Unequal sizes would shear the turned child, and no
    // rotation and scale of its own could make up for that.
    to.GetTransform().SetLocalScale({0.5f, -0.5f});
    to.GetTransform().SetRotation(-30);

    // Three corners are needed: the two on the diagonal would stay in place even if the rect were
    // mirrored across it. The lambda reads the transform when called, so the same code serves
    // before and after the move.
    const auto corners = [&] {
        const Engine::RectTransform& rect = child.GetTransform();
        const Engine::LocalRect local = rect.GetRect();
        return std::vector<Vector2>{rect.TransformPoint(local.Min()), rect.TransformPoint(local.Max()),
                                    rect.TransformPoint({local.x, local.y + local.height})};
    };
    const std::vector<Vector2> before = corners();
    child.SetParent(&to, Placement::KeepWorld);
    // Without this a refused move would pass, since the corners would not have changed.
    ASSERT_EQ(child.GetParent(), &to);
    const std::vector<Vector2> after = corners();
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_NEAR(after[i].x, before[i].x, 1e-3f) << i;
        EXPECT_NEAR(after[i].y, before[i].y, 1e-3f) << i;
    }
}

TEST_F(SceneObjectTest, ReparentKeepingLocalPlacementKeepsTheRectValues) {
    SceneObject& from = AddRect(canvas, "From", {100, 100}, {200, 200});
    SceneObject& to = AddRect(canvas, "To", {300, 50}, {100, 100});
    SceneObject& child = AddRect(from, "Child", {10, 20}, {40, 30});
    child.SetParent(&to, Placement::KeepLocal);
    EXPECT_EQ(child.GetTransform().GetAnchoredPosition(), (Vector2{10, 20}));
    // The same offset from the new parent's corner: (300 + 10, 50 + 20).
    EXPECT_EQ(child.GetTransform().GetPosition(), (Vector2{310, 70}));
    // With a null parent the child becomes the last root of the scene, and its anchored position
    // may change so that it stays at (310, 70).
    child.SetParent(nullptr, Placement::KeepWorld);
    EXPECT_EQ(child.GetParent(), nullptr);
    EXPECT_EQ(scene.GetRoot(scene.GetRootCount() - 1), &child);
    EXPECT_EQ(child.GetTransform().GetPosition(), (Vector2{310, 70}));
}

// Either move would make the object its own ancestor and cut it off from the canvas. Each is
// refused with one warning, and the old parent stays.
TEST_F(SceneObjectTest, ReparentUnderItsOwnSubtreeIsRefused) {
    TestSupport::LogCapture logs;
    SceneObject& parent = canvas.CreateChild("Parent");
    SceneObject& child = parent.CreateChild("Child");
    parent.SetParent(&child, Placement::KeepLocal);
    parent.SetParent(&parent, Placement::KeepLocal);
    EXPECT_EQ(parent.GetParent(), &canvas);
    EXPECT_EQ(logs.Warnings(), 2u);
    EXPECT_TRUE(logs.Contains("[SceneObject]"));
}

TEST_F(SceneObjectTest, ReparentingIntoAnInactiveParentDisables) {
    SceneObject& hidden = canvas.CreateChild("Hidden");
    hidden.SetActive(false);
    SceneObject& object = canvas.CreateChild("Object");
    object.AddComponent<LifecycleProbe>(&log, "p");
    // Drops the calls from adding the probe to an active object, so the log shows what the move
    // alone caused.
    log.clear();
    object.SetParent(&hidden, Placement::KeepLocal);
    EXPECT_FALSE(object.IsActiveInHierarchy());
    EXPECT_EQ(log, (std::vector<std::string>{"p:OnDisable"}));
}

}  // namespace
