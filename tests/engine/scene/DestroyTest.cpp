/*
 * Follows objects and components from Destroy to their release. Inside a scene, Destroy marks the
 * subtree and disables it at once, while OnDestroy and the release wait for the end of the frame;
 * a detached tree has no frame and is freed immediately. Handles and weak references show the
 * moment of release, because they turn null then. The log of a lifecycle probe shows the order of
 * calls and that none comes twice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/LogCapture.h"
#include "support/SceneFixture.h"

namespace {

using Engine::SceneHandle;
using Engine::SceneObject;
using Engine::WeakRef;

class DestroyTest : public TestSupport::SceneFixture {};

// Destroys another object when it updates, or when it is destroyed itself.
class Destroyer : public Engine::Component {
public:
    // A weak reference, so it reads as empty once the victim has been freed.
    WeakRef<SceneObject> victim;
    // Selects the moment: true destroys the victim from Update, false from this component's own
    // OnDestroy.
    bool onUpdate = false;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Destroyer>(*this); }

protected:
    void Update() override {
        if (onUpdate && victim) victim->Destroy();
    }
    void OnDestroy() override {
        if (!onUpdate && victim) victim->Destroy();
    }
};

TEST_F(DestroyTest, DestroyMarksAtOnceAndFreesAtTheEndOfTheFrame) {
    SceneObject& parent = canvas.CreateChild("Parent");
    SceneObject& doomed = parent.CreateChild("Doomed");
    SceneObject& child = doomed.CreateChild("Child");
    auto& image = child.AddComponent<Engine::Image>();
    const SceneHandle handle = doomed.GetHandle();
    const SceneHandle childHandle = child.GetHandle();
    // Taken from the child, not from the destroyed object itself, to show that components and
    // transforms deep in the subtree go too.
    const WeakRef<Engine::Image> imageRef(image);
    const WeakRef<Engine::RectTransform> rectRef(&child.GetTransform());

    doomed.Destroy();
    EXPECT_TRUE(doomed.IsDestroyed());
    EXPECT_TRUE(child.IsDestroyed());
    EXPECT_FALSE(child.IsActiveInHierarchy());
    EXPECT_EQ(parent.Find("Doomed"), nullptr);
    EXPECT_EQ(handle.Get(), &doomed) << "still allocated until the frame ends";
    // Find skips a marked object, but the child count still includes it until the release.
    EXPECT_EQ(parent.GetChildCount(), 1u);

    Frame();
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(childHandle.Get(), nullptr);
    EXPECT_EQ(imageRef.Get(), nullptr);
    EXPECT_EQ(rectRef.Get(), nullptr);
    EXPECT_FALSE(handle);
    EXPECT_EQ(parent.GetChildCount(), 0u);
}

TEST_F(DestroyTest, AnObjectDestroyedDuringUpdateGetsNoMoreCallsAndGoesInThatFrame) {
    SceneObject& killer = canvas.CreateChild("Killer");
    SceneObject& victim = canvas.CreateChild("Victim");
    auto& destroyer = killer.AddComponent<Destroyer>();  // updates first: it came to life first
    victim.AddComponent<TestSupport::LifecycleProbe>(&log, "v");
    destroyer.victim = victim;
    destroyer.onUpdate = true;
    const SceneHandle handle = victim.GetHandle();
    log.clear();

    Frame();
    // Start ran before the killer's Update, and OnDisable follows from Destroy in the middle of
    // the frame. There is no "v:Update", because the victim's turn came after it was marked.
    EXPECT_EQ(log, (std::vector<std::string>{"v:Start", "v:OnDisable", "v:OnDestroy"}));
    EXPECT_FALSE(handle);
}

TEST_F(DestroyTest, WhatOnDestroyDestroysGoesInTheSamePass) {
    SceneObject& first = canvas.CreateChild("First");
    SceneObject& second = canvas.CreateChild("Second");
    // onUpdate stays false, so the second object is marked only while the first is being released
    // at the end of the frame. It must not wait for another frame.
    first.AddComponent<Destroyer>().victim = second;
    const SceneHandle handle = second.GetHandle();
    first.Destroy();
    Frame();
    EXPECT_FALSE(handle);
    EXPECT_EQ(scene.GetCanvas().GetChildCount(), 0u);
}

TEST_F(DestroyTest, DestroyingAComponentRemovesItAtTheEndOfTheFrame) {
    SceneObject& object = canvas.CreateChild("Object");
    auto& probe = object.AddComponent<TestSupport::LifecycleProbe>(&log, "p");
    const WeakRef<TestSupport::LifecycleProbe> ref(probe);
    log.clear();

    probe.Destroy();
    // The component can no longer be found on its object, yet it stays allocated, as the reference
    // below shows.
    EXPECT_EQ(object.GetComponent<TestSupport::LifecycleProbe>(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"p:OnDisable"}));
    EXPECT_TRUE(ref);
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"p:OnDisable", "p:OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(object.GetComponentCount(), 0u);
}

TEST_F(DestroyTest, DestroyingTwiceAndDestroyingAChildOfADestroyedParentAreHarmless) {
    SceneObject& parent = canvas.CreateChild("Parent");
    SceneObject& child = parent.CreateChild("Child");
    child.AddComponent<TestSupport::LifecycleProbe>(&log, "c");
    log.clear();
    child.Destroy();
    parent.Destroy();
    parent.Destroy();
    Frame();
    // The child is reached by its own Destroy and twice through its parent, but each callback runs
    // once.
    EXPECT_EQ(log, (std::vector<std::string>{"c:OnDisable", "c:OnDestroy"}));
    EXPECT_EQ(canvas.GetChildCount(), 0u);
}

// The scene relies on its canvas as the first root, so the request is refused with a message and
// the canvas stays usable.
TEST_F(DestroyTest, TheCanvasRootCannotBeDestroyed) {
    TestSupport::LogCapture logs;
    canvas.Destroy();
    Frame();
    EXPECT_FALSE(canvas.IsDestroyed());
    EXPECT_EQ(&scene.GetCanvas(), scene.GetRoot(0));
    EXPECT_TRUE(logs.Contains("[SceneObject]"));
}

TEST(SceneLifetimeTest, DestroyingTheSceneEndsEveryComponent) {
    // Declared before the scene because the probe still writes to it while the scene is being
    // destroyed.
    std::vector<std::string> log;
    Engine::App app;
    {
        // The scene takes the app by reference, so the inner block ends the scene first and leaves
        // the app to be stepped afterwards.
        Engine::Scene scene(app);
        EXPECT_EQ(Engine::Scene::Current(), &scene);
        scene.GetCanvas().CreateChild("Object").AddComponent<TestSupport::LifecycleProbe>(&log, "p");
        log.clear();
    }
    EXPECT_EQ(log, (std::vector<std::string>{"p:OnDisable", "p:OnDestroy"}));
    EXPECT_EQ(Engine::Scene::Current(), nullptr);
    app.Step(0.1f);  // the scene's phase callbacks are gone
}

TEST(DetachedTreeTest, DestroyOutsideASceneFreesAtOnce) {
    auto root = SceneObject::CreateDetached("Prototype");
    SceneObject& child = root->CreateChild("Child");
    const SceneHandle handle = child.GetHandle();
    // The object is gone after this call and the reference child must not be used again; only the
    // handle may be asked.
    child.Destroy();
    EXPECT_FALSE(handle);
    EXPECT_EQ(root->GetChildCount(), 0u);
}

}  // namespace
