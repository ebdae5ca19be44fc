/*
 * Checks when a Toggle changes, whom it tells and how a ToggleGroup limits its members. Toggles
 * are made through a fixture helper that records each notification in a vector, so a test can
 * compare the whole sequence of changes as well as the final state.
 */
#include "engine/scene/Toggle.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Image.h"
#include "engine/scene/ToggleGroup.h"
#include "support/SceneFixture.h"

namespace {

using Engine::SceneObject;
using Engine::Toggle;
using Engine::ToggleGroup;

class ToggleTest : public TestSupport::SceneFixture {
protected:
    Toggle& AddToggle(const char* name, std::vector<bool>* changes) {
        auto& toggle = canvas.CreateChild(name).AddComponent<Toggle>();
        // The callback writes through the pointer, so the caller's vector must live as long as the
        // toggle can still change.
        subscriptions_.push_back(toggle.onValueChanged.Subscribe([changes](bool on) { changes->push_back(on); }));
        return toggle;
    }

private:
    std::vector<Engine::Subscription> subscriptions_;
};

TEST_F(ToggleTest, NotifiesOnlyOnARealChange) {
    std::vector<bool> changes;
    Toggle& toggle = AddToggle("Toggle", &changes);
    toggle.SetIsOn(false);
    toggle.SetIsOn(true);
    toggle.SetIsOn(true);
    toggle.SetIsOnWithoutNotify(false);
    toggle.SetIsOn(false);
    toggle.SetIsOn(true);
    // The toggle starts off, so just the second and the last call notify. The others repeat the
    // current state or, in the case of SetIsOnWithoutNotify, change it silently.
    EXPECT_EQ(changes, (std::vector<bool>{true, true}));
    EXPECT_TRUE(toggle.IsOn());
}

TEST_F(ToggleTest, ClickFlipsAnInteractableToggleAndShowsItsGraphic) {
    std::vector<bool> changes;
    Toggle& toggle = AddToggle("Toggle", &changes);
    auto& check = toggle.GetObject().CreateChild("Check").AddComponent<Engine::Image>();
    toggle.graphic = check;
    toggle.OnPointerClick({});
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(check.IsEnabled());
    toggle.OnPointerClick({});
    EXPECT_FALSE(check.IsEnabled());
    toggle.interactable = false;
    toggle.OnPointerClick({});
    // The third click came while the toggle was not interactable and left no entry.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(ToggleTest, GroupKeepsAtMostOneOn) {
    std::vector<bool> a;
    std::vector<bool> b;
    auto& group = canvas.CreateChild("Group").AddComponent<ToggleGroup>();
    Toggle& first = AddToggle("First", &a);
    Toggle& second = AddToggle("Second", &b);
    first.SetGroup(&group);
    second.SetGroup(&group);

    first.SetIsOn(true);
    second.SetIsOn(true);
    EXPECT_FALSE(first.IsOn());
    EXPECT_EQ(group.GetActiveToggle(), &second);
    // Turning second on switches first off, and first's listeners hear about it.
    EXPECT_EQ(a, (std::vector<bool>{true, false}));
    EXPECT_EQ(b, (std::vector<bool>{true}));

    second.OnPointerClick({});
    EXPECT_TRUE(second.IsOn()) << "the group does not allow switching off";
    group.allowSwitchOff = true;
    second.OnPointerClick({});
    EXPECT_FALSE(group.AnyTogglesOn());

    // While its object is inactive, first is outside the group, so second can turn on without
    // switching it off.
    first.SetIsOn(true);
    first.GetObject().SetActive(false);
    second.SetIsOn(true);
    EXPECT_TRUE(first.IsOn()) << "an inactive toggle is not a member";
    first.GetObject().SetActive(true);
    group.SetAllTogglesOff(false);
    EXPECT_FALSE(first.IsOn());
    EXPECT_FALSE(second.IsOn());
}

}  // namespace
