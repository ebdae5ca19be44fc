// The tutorial's pointing hand: laid over the top bar's gauge row, one
// looping state per hint, taking no taps; and what the tutorial's waits see
// of the scene through the views the screens install.

#include <gtest/gtest.h>

#include <vector>

#include "core/TutorialViews.h"
#include "engine/scene/CanvasGroup.h"
#include "ui/SceneTutorialViews.h"
#include "ui/SinCategoryView.h"
#include "support/LogCapture.h"
#include "ui/TopBarFixture.h"
#include "ui/TutorialPointers.h"

namespace {

using Vaskor::TutorialPointer;
using Vaskor::TutorialPointers;
using PType = TutorialPointers::PType;

class TutorialPointersTest : public TestSupport::TopBarFixture {
protected:
    // The base fixture loads the top-bar and coin templates but not this one, and without it a
    // pointer cannot be spawned.
    TutorialPointersTest() { game->uiTemplates->TutorialTemplate.Load(); }

    // A destroyed pointer that the search still finds under the canvas is left out, so the count
    // gives the hands that are really open.
    int OpenPointers() const {
        std::vector<TutorialPointers*> found;
        canvas.GetComponentsInChildren(found);
        int open = 0;
        for (TutorialPointers* pointer : found) open += pointer->GetObject().IsDestroyed() ? 0 : 1;
        return open;
    }
};

TEST_F(TutorialPointersTest, TheHandLiesOverTheGaugeRowAndTakesNoTaps) {
    // The bar gets a frame before the hand is spawned, so the gauge row is laid out by the time
    // the hand has to cover it.
    ASSERT_NE(SpawnTopBar(), nullptr);
    Frame();
    TutorialPointers* pointer = TutorialPointers::Spawn(*game, PType::ThumbClick);
    ASSERT_NE(pointer, nullptr);
    Frame();

    const Engine::RectTransform& gauges = topBar->sinCategories->GetObject().GetTransform();
    const Engine::RectTransform& container = pointer->GetObject().Find(TutorialPointers::kContainer)->GetTransform();
    // The two rectangles have different parents, so their centres are carried out of local space
    // before they are compared. Half a unit is allowed for rounding.
    const Engine::Vector2 gaugesCentre = gauges.TransformPoint(gauges.GetRect().Center());
    const Engine::Vector2 containerCentre = container.TransformPoint(container.GetRect().Center());
    EXPECT_NEAR(containerCentre.x, gaugesCentre.x, 0.5f);
    EXPECT_NEAR(containerCentre.y, gaugesCentre.y, 0.5f);
    EXPECT_NEAR(container.GetSize().x, gauges.GetSize().x, 0.5f);
    EXPECT_NEAR(container.GetSize().y, gauges.GetSize().y, 0.5f);
    // With raycasts let through, a tap on the covered row reaches the gauges beneath the hand.
    EXPECT_FALSE(pointer->GetComponent<Engine::CanvasGroup>()->blocksRaycasts);
}

TEST_F(TutorialPointersTest, EachHintPlaysItsOwnState) {
    TutorialPointers* pointer = TutorialPointers::Spawn(*game, PType::ThumbClick);
    ASSERT_NE(pointer, nullptr);
    struct Case {
        PType type;
        const char* state;
    };
    // The value 7 is expected to play BalanceSwap like the hint before it. ThumbClick, the kind
    // the pointer was spawned with, comes last, so the pointer is also seen changing back to it.
    for (const Case& c : {Case{PType::ClockClick, "ClockClick"}, Case{PType::BalanceSwap, "BalanceSwap"},
                          Case{static_cast<PType>(7), "BalanceSwap"}, Case{PType::ThumbClick, "ThumbClick"}}) {
        pointer->Show(c.type);
        EXPECT_EQ(pointer->pointerAnim->GetCurrentStateName(), c.state);
    }
    pointer->Destroy();
    Frame();
    EXPECT_EQ(OpenPointers(), 0);
}

TEST_F(TutorialPointersTest, TheScenesViewsShowOneHandAndRemoveOnlyTheKindShown) {
    ASSERT_NE(SpawnTopBar(), nullptr);
    Vaskor::TutorialViews views = Vaskor::MakeSceneTutorialViews(*game);
    views.spawnPointer(TutorialPointer::ThumbClick);
    // Asking for a second kind replaces the hand instead of adding one, so after the frame the
    // count is 1 and not 2.
    views.spawnPointer(TutorialPointer::ClockClick);  // the first goes
    Frame();
    EXPECT_EQ(OpenPointers(), 1);
    // Removal compares the kind: a late request for the replaced hand must not take away the one
    // now shown.
    views.removePointer(TutorialPointer::ThumbClick);  // not the one shown
    Frame();
    EXPECT_EQ(OpenPointers(), 1);
    views.removePointer(TutorialPointer::ClockClick);
    Frame();
    EXPECT_EQ(OpenPointers(), 0);
    // This scene opens neither a help page nor a pause menu, so both questions are answered with
    // no.
    EXPECT_FALSE(views.isCategoryHelpOpen());
    EXPECT_FALSE(views.isPauseMenuOpen());
}

TEST_F(TutorialPointersTest, WithoutItsTemplateNothingOpens) {
    // A fresh registry takes the place of the one whose pointer template the fixture had loaded,
    // so the spawn finds its entry empty.
    game->uiTemplates = std::make_unique<Vaskor::UIResources>();
    TestSupport::LogCapture log;
    EXPECT_EQ(TutorialPointers::Spawn(*game, PType::ThumbClick), nullptr);
    EXPECT_EQ(OpenPointers(), 0);
}

}  // namespace
