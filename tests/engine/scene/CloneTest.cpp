/*
 * Clones object trees and checks what the copy shares with its source. Components are copied by
 * their copy constructors, then references into the cloned tree are redirected to the copies, and
 * only then does Awake run. Run-time listeners and callbacks stay with the source. A clone needs a
 * parent or a scene to live in, and is refused without either.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Image.h"
#include "engine/scene/NotCloned.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/LogCapture.h"
#include "support/SceneFixture.h"

namespace {

using Engine::SceneObject;
using Engine::WeakRef;

// A component with references of every kind and run-time listeners.
class Linker : public Engine::Component {
public:
    int value = 0;
    WeakRef<SceneObject> inside;
    WeakRef<Engine::Image> insideImage;
    WeakRef<Engine::RectTransform> insideRect;
    WeakRef<SceneObject> outside;
    std::vector<WeakRef<SceneObject>> list;
    // Copying the component leaves this without listeners, as it does the two NotCloned members
    // below. That is what lets Clone use the plain copy constructor.
    Engine::SceneEvent<> changed;
    Engine::NotCloned<std::function<void()>> callback;
    Engine::NotCloned<Engine::Subscription> subscription;
    // Set by Awake, so it tells whether the references were already redirected at that moment.
    bool insideWasMineAtAwake = false;

    // Right after this copy the weak references still point at the source's objects;
    // RemapReferences corrects them.
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Linker>(*this); }

protected:
    // False for the source, whose reference is set after it woke. A true value in a clone
    // therefore comes from the clone's own Awake.
    void Awake() override { insideWasMineAtAwake = inside && inside->IsChildOf(GetObject()); }
    // Each reference member has to be listed here; one left out would keep pointing into the
    // source tree. Outside targets can be passed as well, since Remap leaves what is not part of
    // the cloned tree unchanged.
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(inside);
        map.Remap(insideImage);
        map.Remap(insideRect);
        map.Remap(outside);
        map.Remap(list);
    }
};

class CloneTest : public TestSupport::SceneFixture {};

TEST_F(CloneTest, ReferencesInsideTheSubtreePointIntoTheCloneAndOutsideOnesStay) {
    SceneObject& external = canvas.CreateChild("External");
    SceneObject& panel = canvas.CreateChild("Panel");
    panel.GetTransform().SetAnchoredPosition({5, 6});
    // The icon lies two levels down, so the remapping must cover the whole subtree and not just
    // direct children.
    SceneObject& icon = panel.CreateChild("Body").CreateChild("Icon");
    auto& image = icon.AddComponent<Engine::Image>();
    image.sprite = "UI/Icon";
    auto& linker = panel.AddComponent<Linker>();
    linker.value = 7;
    linker.inside = icon;
    linker.insideImage = image;
    linker.insideRect = &icon.GetTransform();
    linker.outside = external;
    // Mixes both kinds, so the elements of a list have to be judged one by one.
    linker.list = {WeakRef<SceneObject>(icon), WeakRef<SceneObject>(external)};

    SceneObject* copy = panel.Clone(&canvas);
    ASSERT_NE(copy, nullptr);
    auto* copied = copy->GetComponent<Linker>();
    ASSERT_NE(copied, nullptr);
    SceneObject* copiedIcon = copy->Find("Body/Icon");
    ASSERT_NE(copiedIcon, nullptr);
    EXPECT_NE(copiedIcon, &icon);

    EXPECT_EQ(copied->value, 7);
    EXPECT_EQ(copied->inside.Get(), copiedIcon);
    EXPECT_EQ(copied->insideImage.Get(), copiedIcon->GetComponent<Engine::Image>());
    EXPECT_EQ(copied->insideImage->sprite, "UI/Icon");
    EXPECT_EQ(copied->insideRect.Get(), &copiedIcon->GetTransform());
    EXPECT_EQ(copied->outside.Get(), &external);
    EXPECT_EQ(copied->list[0].Get(), copiedIcon);
    EXPECT_EQ(copied->list[1].Get(), &external);
    EXPECT_TRUE(copied->insideWasMineAtAwake) << "Awake runs after the references are remapped";
    EXPECT_EQ(copy->GetTransform().GetAnchoredPosition(), (Engine::Vector2{5, 6}));
    EXPECT_EQ(copy->GetParent(), &canvas);

    // The original is untouched.
    EXPECT_EQ(linker.inside.Get(), &icon);
    EXPECT_EQ(linker.insideImage.Get(), &image);
}

TEST_F(CloneTest, RunTimeListenersAreNotCopied) {
    SceneObject& panel = canvas.CreateChild("Panel");
    auto& linker = panel.AddComponent<Linker>();
    int calls = 0;
    Engine::Event<> other;
    auto subscription = linker.changed.Subscribe([&] { ++calls; });
    linker.callback = [&] { ++calls; };
    linker.subscription = other.Subscribe([&] { ++calls; });

    auto* copied = panel.Clone(&canvas)->GetComponent<Linker>();
    EXPECT_EQ(copied->changed.ListenerCount(), 0u);
    EXPECT_FALSE(static_cast<bool>(copied->callback));
    EXPECT_FALSE(copied->subscription.IsActive());
    // The one listener left is the source's own. A copied subscription would add a second, or end
    // the source's when the clone goes.
    EXPECT_EQ(other.ListenerCount(), 1u);
    // Nothing listens on the clone, so the count stays 0. The source's event below still reaches
    // its listener and makes it 1.
    copied->changed.Invoke();
    EXPECT_EQ(calls, 0);
    linker.changed.Invoke();
    EXPECT_EQ(calls, 1);
}

TEST_F(CloneTest, CloneKeepsActiveFlagsAndWakesOnlyWhatIsActive) {
    SceneObject& panel = canvas.CreateChild("Panel");
    panel.AddComponent<TestSupport::LifecycleProbe>(&log, "panel");
    SceneObject& hidden = panel.CreateChild("Hidden");
    hidden.SetActive(false);
    hidden.AddComponent<TestSupport::LifecycleProbe>(&log, "hidden");
    // Removes the calls of the originals. The cloned probes write to the same log under the same
    // names, so what follows comes from the clone.
    log.clear();

    SceneObject* copy = panel.Clone(&canvas);
    // No "hidden" entry appears: the copied child is inactive and its component has not woken.
    EXPECT_EQ(log, (std::vector<std::string>{"panel:Awake", "panel:OnEnable"}));
    EXPECT_FALSE(copy->Find("Hidden")->IsActiveSelf());
}

TEST_F(CloneTest, CloneWithoutParentBecomesARootAndObjectsMarkedDestroyedAreLeftOut) {
    SceneObject& panel = canvas.CreateChild("Panel");
    // No frame runs before the clone is made, so this child is marked but still in the tree, and
    // Clone has to skip it.
    panel.CreateChild("Gone").Destroy();
    panel.CreateChild("Kept");
    SceneObject* copy = panel.Clone(nullptr);
    EXPECT_EQ(copy->GetParent(), nullptr);
    // A clone without a parent is appended as the last root of the source's scene.
    EXPECT_EQ(scene.GetRoot(scene.GetRootCount() - 1), copy);
    EXPECT_EQ(copy->GetChildCount(), 1u);
    EXPECT_NE(copy->Find("Kept"), nullptr);
}

// A detached object belongs to no scene, so there is no root list that could take the clone. The
// result is null, with a message.
TEST(CloneWithoutSceneTest, CloneWithoutParentOrSceneIsRefused) {
    TestSupport::LogCapture logs;
    auto prototype = SceneObject::CreateDetached("Prototype");
    EXPECT_EQ(prototype->Clone(nullptr), nullptr);
    EXPECT_TRUE(logs.Contains("[SceneObject]"));
}

}  // namespace
