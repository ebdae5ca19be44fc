// The cap line of a category cap challenge: where it sits on its gauge,
// its entrance, its result animation and the count a person change waits
// on, which a line that dies mid-animation gives back.

#include "ui/CategoryCapView.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/Game.h"
#include "engine/scene/Template.h"
#include "rules/CategoryCapChallenge.h"
#include "support/LogCapture.h"
#include "support/SceneFixture.h"
#include "ui/UIComponents.h"
#include "ui/UIResources.h"

namespace {

using Vaskor::CategoryCapChallenge;
using Vaskor::CategoryCapView;
using Requirement = CategoryCapChallenge::Requirement;

// Holds one challenge and a gauge with its fill, from which each test spawns its own lines. The
// count of running animations is static, so a test that left it above zero would upset the ones
// after it.
class CategoryCapViewTest : public TestSupport::SceneFixture {
protected:
    CategoryCapViewTest() {
        Vaskor::UIComponents::Register();
        Engine::Template::ClearCache();
        game.rt = &canvas;
        game.uiTemplates = std::make_unique<Vaskor::UIResources>();
        game.uiTemplates->CategoryCapViewTemplate.Load();
        // A gauge 200 units tall, centred on its pivot, with its fill.
        gauge = &AddRect(canvas, "Gauge", {300, 600}, {72, 200});
        // With the pivot in the middle, local y runs from -100 to 100, and a threshold t sits at
        // (t / 100 - 0.5) * 200. For 75 that is 50.
        gauge->GetTransform().SetPivot({0.5f, 0.5f});
        fill = &AddRect(*gauge, "Fill", {0, 0}, {72, 200});
        challenge.threshold = 75;
        challenge.requirement = Requirement::KeepBelow;
    }
    // The lines are destroyed and a frame is run while the challenge and the game still exist,
    // since members are destroyed only after this body. Counting down keeps the index valid
    // whether or not Destroy removes a child at once.
    ~CategoryCapViewTest() override {
        for (std::size_t i = canvas.GetChildCount(); i > 0; --i) canvas.GetChild(i - 1)->Destroy();
        Frame();
        Engine::Template::ClearCache();
    }
    // Only the fill is passed in. The line places itself under the fill's parent, the gauge.
    CategoryCapView* Line(bool doAnim = false) {
        return CategoryCapView::Spawn(challenge, fill->GetTransform(), doAnim);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    TestSupport::LogCapture log;
    Vaskor::Game game;
    // Takes the address of the game, so it must stay declared after it: built later and destroyed
    // earlier.
    CategoryCapChallenge challenge{&game};
    Engine::SceneObject* gauge = nullptr;
    Engine::SceneObject* fill = nullptr;
};

TEST_F(CategoryCapViewTest, TheLineSitsAtTheThresholdPointingToTheAllowedSide) {
    const struct {
        int threshold;
        Requirement requirement;
        float y, rotation;
    } cases[] = {{75, Requirement::KeepBelow, 50, 0},
                 {50, Requirement::KeepBelow, 0, 0},
                 {0, Requirement::KeepAbove, -100, 180},
                 {100, Requirement::KeepAbove, 100, 180}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.threshold);
        challenge.threshold = c.threshold;
        challenge.requirement = c.requirement;
        CategoryCapView* view = Line();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetObject().GetParent(), gauge);
        // The line must come before the fill among the gauge's children.
        EXPECT_LT(view->GetObject().GetSiblingIndex(), fill->GetSiblingIndex());
        EXPECT_FLOAT_EQ(view->GetTransform().GetLocalPosition().y, c.y);
        ASSERT_NE(view->markerContainer.Get(), nullptr);
        EXPECT_FLOAT_EQ(view->markerContainer.Get()->GetRotation(), c.rotation);
        // Each round removes its line, so the next one is again placed in a gauge that holds only
        // the fill.
        view->GetObject().Destroy();
        Frame();
    }
}

TEST_F(CategoryCapViewTest, OnlyANewChallengePlaysTheEntrance) {
    for (const bool doAnim : {true, false}) {
        CategoryCapView* view = Line(doAnim);
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->animator.Get(), nullptr);
        // Comparing with doAnim checks both directions: the show state must be current with it and
        // must not be current without it.
        EXPECT_EQ(view->animator.Get()->GetCurrentStateName() == CategoryCapView::kShowState, doAnim);
    }
}

// The line plays its result while the count holds the confessionary; at
// the end of the animation it goes and the count is back.
TEST_F(CategoryCapViewTest, TheResultAnimationHoldsTheCountUntilItEnds) {
    for (const bool success : {true, false}) {
        SCOPED_TRACE(success);
        CategoryCapView* view = Line();
        ASSERT_NE(view, nullptr);
        // The line destroys itself when its animation ends, so the plain pointer may not be used
        // after that. The weak reference turns null instead.
        const Engine::WeakRef<CategoryCapView> alive(view);
        challenge.onResult.Invoke(success);
        EXPECT_EQ(CategoryCapView::activeAnimations, 1);
        EXPECT_EQ(view->animator.Get()->GetCurrentStateName(),
                  success ? CategoryCapView::kSuccessState : CategoryCapView::kFailedState);
        bool waited = false;
        // The flag is passed as an argument and not captured. The lambda object is gone after this
        // statement, while a coroutine keeps its parameters for as long as it runs.
        game.Start([](bool* done) -> Engine::Routine {
            co_await CategoryCapView::WaitForCapAnimations();
            *done = true;
        }(&waited));
        // Ten frames fall inside the animation, so the wait must still hold. The 120 after them
        // are enough for it to finish.
        Frames(10);
        EXPECT_FALSE(waited);
        Frames(120);
        EXPECT_EQ(alive.Get(), nullptr);
        EXPECT_EQ(CategoryCapView::activeAnimations, 0);
        EXPECT_TRUE(waited);
        EXPECT_EQ(challenge.onResult.ListenerCount(), 0u);
    }
}

TEST_F(CategoryCapViewTest, AHiddenLineGoesAtOnceWithoutCounting) {
    gauge->SetActive(false);
    CategoryCapView* view = Line();
    ASSERT_NE(view, nullptr);
    challenge.onResult.Invoke(true);
    // Checked without a frame in between: a hidden line does not wait for an animation and never
    // raises the count.
    EXPECT_TRUE(view->GetObject().IsDestroyed());
    EXPECT_EQ(CategoryCapView::activeAnimations, 0);
}

TEST_F(CategoryCapViewTest, ALineDestroyedMidAnimationGivesTheCountBack) {
    CategoryCapView* view = Line();
    ASSERT_NE(view, nullptr);
    challenge.onResult.Invoke(false);
    // Without this check, the zero at the end would also pass for a line that had never counted.
    ASSERT_EQ(CategoryCapView::activeAnimations, 1);
    view->GetObject().Destroy();
    Frame();
    EXPECT_EQ(CategoryCapView::activeAnimations, 0);
}

// A line that is gone hears nothing more of its challenge, and a challenge
// dropped without a result takes its lines with it.
TEST_F(CategoryCapViewTest, ALineLeavesItsChallengeAndGoesWithIt) {
    CategoryCapView* first = Line();
    ASSERT_NE(first, nullptr);
    first->GetObject().Destroy();
    Frame();
    EXPECT_EQ(challenge.onResult.ListenerCount(), 0u);
    EXPECT_EQ(challenge.onUnbound.ListenerCount(), 0u);
    // With no listener left, the result reaches nobody, so no animation starts and the count stays
    // at zero.
    challenge.onResult.Invoke(true);
    EXPECT_EQ(CategoryCapView::activeAnimations, 0);

    CategoryCapView* second = Line();
    ASSERT_NE(second, nullptr);
    // Unbinding destroys the line at once, without a result animation and so without counting.
    challenge.Unbind();
    EXPECT_TRUE(second->GetObject().IsDestroyed());
    EXPECT_EQ(CategoryCapView::activeAnimations, 0);
}

}  // namespace
