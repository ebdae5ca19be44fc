/*
 * Checks how pointer positions fed to the app's input turn into down, up, click and drag calls on
 * components. Probe components append what they receive to the fixture's log, and the tests
 * compare the whole log, so a wrong order fails just as a missing event does. Fed input waits
 * until Frame() runs and hands it out, so a test has to run a frame before it looks at the log.
 * Raycast is asked directly instead and answers from the scene as it stands, without a frame.
 */
#include "engine/scene/PointerInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Button.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "support/SceneFixture.h"

namespace {

using Engine::PointerEventData;
using Engine::SceneObject;
using Engine::Vector2;

// Writes every pointer event it gets as "name:event" to a shared log.
class PointerProbe : public Engine::Component,
                     public Engine::IPointerDownHandler,
                     public Engine::IPointerUpHandler,
                     public Engine::IPointerClickHandler {
public:
    // The log is borrowed and has to outlive the probe. Clone() copies the pointer, so a clone
    // writes to the same log under the same name.
    PointerProbe(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<PointerProbe>(*this); }
    void OnPointerDown(const PointerEventData&) override { Write("down"); }
    void OnPointerUp(const PointerEventData&) override { Write("up"); }
    void OnPointerClick(const PointerEventData&) override { Write("click"); }

protected:
    void Write(const std::string& event) { log_->push_back(name_ + ":" + event); }
    std::vector<std::string>* log_;
    std::string name_;
};

class DragProbe : public PointerProbe,
                  public Engine::IBeginDragHandler,
                  public Engine::IDragHandler,
                  public Engine::IEndDragHandler {
public:
    using PointerProbe::PointerProbe;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<DragProbe>(*this); }
    void OnBeginDrag(const PointerEventData& e) override { Write("begin" + Format(e)); }
    void OnDrag(const PointerEventData& e) override { Write("drag" + Format(e)); }
    void OnEndDrag(const PointerEventData& e) override { Write("end" + Format(e)); }

private:
    // Gives "(x,delta x)" cut to whole numbers. The y values are left out, so the drags in these
    // tests run along x.
    static std::string Format(const PointerEventData& e) {
        return "(" + std::to_string(static_cast<int>(e.position.x)) + "," + std::to_string(static_cast<int>(e.delta.x)) +
               ")";
    }
};

class PointerInputTest : public TestSupport::SceneFixture {
protected:
    // A raycast target of 100 x 100 with its bottom left at min.
    SceneObject& AddTarget(SceneObject& parent, const std::string& name, Vector2 min) {
        // The Image is what makes the rect a raycast target: a bare AddRect, such as the Page in
        // the drag test below, is not hit itself.
        SceneObject& object = AddRect(parent, name, min, {100, 100});
        object.AddComponent<Engine::Image>();
        return object;
    }
    void Down(Vector2 p) { app.GetInput().PointerDown(p); }
    void Move(Vector2 p) { app.GetInput().PointerMove(p); }
    void Up(Vector2 p) { app.GetInput().PointerUp(p); }
    // The frame in between puts press and release into separate frames; the last one delivers the
    // release and the click, so the log is complete on return.
    void Tap(Vector2 p) {
        Down(p);
        Frame();
        Up(p);
        Frame();
    }
};

// Back covers 0 to 100 on both axes, Front 50 to 150 and Child, once shrunk, 10 to 30. So (60, 60)
// lies in Back and Front, (20, 20) in Back and Child, and (40, 40) in Back alone.
TEST_F(PointerInputTest, TheTopmostTargetWins) {
    SceneObject& back = AddTarget(canvas, "Back", {0, 0});
    back.AddComponent<PointerProbe>(&log, "back");
    SceneObject& front = AddTarget(canvas, "Front", {50, 50});
    front.AddComponent<PointerProbe>(&log, "front");
    SceneObject& child = AddTarget(back, "Child", {10, 10});  // a child is over its parent, not over later siblings
    child.GetTransform().SetSizeDelta({20, 20});

    EXPECT_EQ(scene.GetPointerInput().Raycast({60, 60}), &front);
    EXPECT_EQ(scene.GetPointerInput().Raycast({20, 20}), &child);
    EXPECT_EQ(scene.GetPointerInput().Raycast({40, 40}), &back);
    EXPECT_EQ(scene.GetPointerInput().Raycast({300, 300}), nullptr);

    // The first sibling lies beneath the later ones, so the same point now finds Back.
    front.SetAsFirstSibling();
    EXPECT_EQ(scene.GetPointerInput().Raycast({60, 60}), &back);
    Tap({60, 60});
    Tap({20, 20});  // the child has no handler: its parent's takes it
    EXPECT_EQ(log, (std::vector<std::string>{"back:down", "back:up", "back:click", "back:down", "back:up", "back:click"}));
}

// Each object after Back covers the same square and would win as the later sibling, but is ruled
// out for a reason of its own. If one of these checks broke, the raycast would name that object
// instead of Back.
TEST_F(PointerInputTest, WhatTakesNoInputIsPassedThrough) {
    AddTarget(canvas, "Back", {0, 0}).AddComponent<PointerProbe>(&log, "back");
    SceneObject& inactive = AddTarget(canvas, "Inactive", {0, 0});
    inactive.SetActive(false);
    SceneObject& noTarget = AddTarget(canvas, "NoTarget", {0, 0});
    noTarget.GetComponent<Engine::Image>()->raycastTarget = false;
    SceneObject& disabled = AddTarget(canvas, "Disabled", {0, 0});
    disabled.GetComponent<Engine::Image>()->SetEnabled(false);
    SceneObject& doomed = AddTarget(canvas, "Doomed", {0, 0});
    // No frame runs before the raycast, so a destroyed object has to stop taking hits at once.
    doomed.Destroy();
    SceneObject& glass = canvas.CreateChild("Glass");
    // The group sits on the parent, so the flag has to reach the Image on the child below it.
    glass.AddComponent<Engine::CanvasGroup>().blocksRaycasts = false;
    AddTarget(glass, "UnderGlass", {0, 0});

    EXPECT_EQ(scene.GetPointerInput().Raycast({50, 50})->GetName(), "Back");
    SceneObject& label = AddRect(canvas, "Label", {0, 0}, {100, 100});
    label.AddComponent<Engine::Text>();
    EXPECT_EQ(scene.GetPointerInput().Raycast({50, 50}), &label);
}

// Ok is the topmost hit. Its handler is held back by the group on its parent, yet the tap must not
// fall through to Back either, so the log stays empty.
TEST_F(PointerInputTest, AHitUnderANonInteractableGroupBlocksButGetsNothing) {
    AddTarget(canvas, "Back", {0, 0}).AddComponent<PointerProbe>(&log, "back");
    SceneObject& popup = AddTarget(canvas, "Popup", {0, 0});
    popup.AddComponent<Engine::CanvasGroup>().interactable = false;
    AddTarget(popup, "Ok", {0, 0}).AddComponent<PointerProbe>(&log, "ok");
    Tap({50, 50});
    EXPECT_TRUE(log.empty());
}

TEST_F(PointerInputTest, DragBeginsAfterTheThresholdAndCancelsTheClick) {
    SceneObject& card = AddTarget(canvas, "Card", {0, 0});
    card.AddComponent<DragProbe>(&log, "card");
    // The distances below are chosen around this default: 29 - 20 = 9 stays under it and 32 - 20 =
    // 12 passes it.
    ASSERT_EQ(scene.GetPointerInput().dragThreshold, 10);

    Down({20, 50});
    Frame();
    Move({29, 50});  // 9 pixels: not yet
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"card:down"}));
    EXPECT_FALSE(scene.GetPointerInput().IsDragging());

    Move({32, 50});
    Frame();
    EXPECT_TRUE(scene.GetPointerInput().IsDragging());
    Move({35, 50});
    Move({40, 50});  // moves within one frame count as one
    Frame();
    Up({40, 50});
    Frame();
    // The delta counts from the position in the last frame, not from the press: 32 - 29 = 3, then
    // 40 - 32 = 8 for the two moves together, and 0 at the end, as the release did not move. The
    // first drag comes in the same frame as the begin, and up comes before end.
    EXPECT_EQ(log, (std::vector<std::string>{"card:down", "card:begin(32,3)", "card:drag(32,3)", "card:drag(40,8)",
                                             "card:up", "card:end(40,0)"}));
}

// Press and drag look for their handlers separately, each going up from the object that was hit.
// The button takes the press but has no drag handlers, so the drag goes past it and the plain Page
// to the scroller.
TEST_F(PointerInputTest, DragsGoToTheNearestAncestorWithADragHandler) {
    SceneObject& scroller = AddTarget(canvas, "Scroller", {0, 0});
    scroller.GetTransform().SetSizeDelta({300, 300});
    scroller.AddComponent<DragProbe>(&log, "scroller");
    SceneObject& button = AddTarget(AddRect(scroller, "Page", {0, 0}, {300, 300}), "Button", {50, 50});
    button.AddComponent<PointerProbe>(&log, "button");

    Tap({60, 60});
    EXPECT_EQ(log, (std::vector<std::string>{"button:down", "button:up", "button:click"}));
    log.clear();

    Down({60, 60});
    Frame();
    Move({80, 60});
    Frame();
    Up({80, 60});
    Frame();
    // The button still gets its up, so it can leave its pressed state, but the drag has cancelled
    // its click. The scroller never sees down or up, although it handles both.
    EXPECT_EQ(log, (std::vector<std::string>{"button:down", "scroller:begin(80,20)", "scroller:drag(80,20)",
                                             "button:up", "scroller:end(80,0)"}));
}

TEST_F(PointerInputTest, ClickNeedsTheReleaseOverTheSameHandler) {
    AddTarget(canvas, "A", {0, 0}).AddComponent<PointerProbe>(&log, "a");
    AddTarget(canvas, "B", {200, 0}).AddComponent<PointerProbe>(&log, "b");
    // Keeps the 200 pixels between press and release from counting as a drag, which would cancel
    // the click for another reason than the one tested.
    scene.GetPointerInput().dragThreshold = 1000;
    Down({50, 50});
    Frame();
    Up({250, 50});
    Frame();
    // The up goes to the handler that took the down, not to the one under the release.
    EXPECT_EQ(log, (std::vector<std::string>{"a:down", "a:up"}));
}

TEST_F(PointerInputTest, ButtonRaisesOnClickWhenInteractable) {
    SceneObject& object = AddTarget(canvas, "Button", {0, 0});
    auto& button = object.AddComponent<Engine::Button>();
    int clicks = 0;
    auto subscription = button.onClick.Subscribe([&] { ++clicks; });
    Tap({50, 50});
    button.interactable = false;
    Tap({50, 50});
    // The button's own flag is set back so that the third tap is stopped by the group alone. Of
    // the three taps only the first one counts.
    button.interactable = true;
    object.AddComponent<Engine::CanvasGroup>().interactable = false;
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);
}

// A press and release that both arrive before a frame are not merged or lost: the one frame
// delivers down, up and click in the order they were fed.
TEST_F(PointerInputTest, EventsFedBetweenFramesTakeEffectInTheNextFrame) {
    AddTarget(canvas, "Target", {0, 0}).AddComponent<PointerProbe>(&log, "t");
    Down({50, 50});
    Up({50, 50});
    EXPECT_TRUE(log.empty());
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"t:down", "t:up", "t:click"}));
}

TEST_F(PointerInputTest, AHandlerDestroyedDuringThePressIsSkipped) {
    SceneObject& target = AddTarget(canvas, "Target", {0, 0});
    target.AddComponent<DragProbe>(&log, "t");
    Down({50, 50});
    Frame();
    target.Destroy();
    Frame();
    // 30 pixels would be enough to begin a drag. With the target gone, neither begin and end nor
    // up and click may reach the probe.
    Move({80, 50});
    Up({80, 50});
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"t:down"}));
}

}  // namespace
