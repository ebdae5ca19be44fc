/*
 * Exercises the help that explains one sin category, from spawning it to closing it by its button,
 * by the back key or by an unbound gauge. Spawn receives only the category, so the fixture first
 * sets up a game with a canvas, a template and a top bar whose gauges are bound to the meters.
 * While a help is open Instance returns it, and tapping another gauge switches that same help
 * instead of opening a second. The clock is paused in the help's first frame and not in Spawn, so
 * tests of the pause run a frame before they look.
 */
#include "ui/SinCategoryHelp.h"

#include <gtest/gtest.h>

#include "core/Tutorials.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Template.h"
#include "foundation/BackStack.h"
#include "rules/DeadlySins.h"
#include "support/LogCapture.h"
#include "support/MetersGame.h"
#include "support/SceneFixture.h"
#include "ui/SinCategoryThumb.h"
#include "ui/SinCategoryView.h"
#include "ui/TopPanel.h"
#include "ui/UIComponents.h"
#include "ui/UIResources.h"

namespace {

using Vaskor::SinCategoryHelp;
using Vaskor::SinCategoryThumb;
using Vaskor::SinCategoryView;

// A game with a root canvas, the help's template and a top bar holding the
// shipped gauge row, its gauges bound to the game's meters.
class SinCategoryHelpTest : public TestSupport::SceneFixture {
protected:
    SinCategoryHelpTest() {
        Vaskor::UIComponents::Register();
        Engine::Template::ClearCache();
        Vaskor::Game& game = meters.game;
        game.rt = &canvas;
        game.tutorials = std::make_unique<Vaskor::Tutorials>();
        game.uiTemplates = std::make_unique<Vaskor::UIResources>();
        game.uiTemplates->SinCategoryHelpTemplate.Load();
        // The clock starts out running, so a pause seen later comes from the help unless a test
        // sets one itself.
        game.time->SetPaused(false);

        Engine::SceneObject& bar = AddRect(canvas, "TopBar", {16, 1100}, {736, 140});
        Engine::SceneObject* object = Engine::Template::Instantiate("UI/TopPanel/SinCategoryView", &bar);
        row = object ? object->GetComponent<SinCategoryView>() : nullptr;
        // If the row's template cannot be built, row stays null and the top panel is left out;
        // tests that use the row assert it first.
        if (!row) return;
        for (std::size_t i = 0; i < row->thumbs.size(); ++i) {
            // Gauge i is bound to category i. The tests rely on this pairing when they tap a gauge
            // and expect Category(i).
            row->thumbs[i]->Initialize(game, *game.sins->categories()[i]);
        }
        Vaskor::TopPanel& top = bar.AddComponent<Vaskor::TopPanel>();
        top.sinCategories = row;
        top.Initialize(game);
    }
    ~SinCategoryHelpTest() override { Engine::Template::ClearCache(); }

    DeadlySinCategory& Category(int index) { return *meters.game.sins->categories()[index]; }
    bool ClockPaused() const { return meters.game.time->isPaused; }

    TestSupport::MetersGame meters;
    SinCategoryView* row = nullptr;
};

TEST_F(SinCategoryHelpTest, TheHelpShowsTheCategorysTexts) {
    TestSupport::LogCapture logs;
    SinCategoryHelp* help = SinCategoryHelp::Spawn(Category(1));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(logs.Warnings(), 0u);
    EXPECT_EQ(SinCategoryHelp::Instance(), help);
    EXPECT_EQ(help->GetObject().GetParent(), &canvas);
    EXPECT_EQ(help->displayed(), &Category(1));
    EXPECT_EQ(help->title->text, Category(1).balanceName);
    EXPECT_EQ(help->synonymLine->text, Category(1).hintSynonyms);
    EXPECT_EQ(help->forgiveHint->text, Category(1).hintSin);
    EXPECT_EQ(help->punishHint->text, Category(1).hintVirtue);
    // If the hint were empty, a label that was never filled would pass the comparison above.
    EXPECT_FALSE(Category(1).hintSin.empty());
}

TEST_F(SinCategoryHelpTest, TheClockIsResumedOnlyWhenTheHelpPausedIt) {
    struct Case {
        bool pausedBefore;
        bool closedBeforeItsFirstFrame;
        bool pausedWhileOpen;
        bool pausedAfter;
    };
    const Case cases[] = {
        {false, false, true, false},
        {true, false, true, true},   // someone else's pause outlasts the help
        {true, true, true, true},    // also when the help closes at once
        {false, true, false, false},
    };
    for (const Case& c : cases) {
        // Each case sets the clock explicitly, because the case before may have left it paused.
        meters.game.time->SetPaused(c.pausedBefore);
        SinCategoryHelp* help = SinCategoryHelp::Spawn(Category(0));
        ASSERT_NE(help, nullptr);
        // A help closed before its first frame has not paused anything yet, so pausedWhileOpen is
        // not looked at in those cases.
        if (!c.closedBeforeItsFirstFrame) {
            Frame();
            EXPECT_EQ(ClockPaused(), c.pausedWhileOpen) << c.pausedBefore;
        }
        help->OnContinue();
        // The frame lets the closed help go, so the next case spawns a new one.
        Frame();
        EXPECT_EQ(ClockPaused(), c.pausedAfter) << c.pausedBefore << " " << c.closedBeforeItsFirstFrame;
        EXPECT_EQ(SinCategoryHelp::Instance(), nullptr);
    }
}

TEST_F(SinCategoryHelpTest, ClosingCompletesTheTapTutorial) {
    SinCategoryHelp* help = SinCategoryHelp::Spawn(Category(0));
    ASSERT_NE(help, nullptr);
    Frame();
    // Opening the help is not enough to complete the step; only closing it does.
    EXPECT_FALSE(meters.game.tutorials->IsPlayed(Vaskor::Tutorials::Step::TapOnCategory));
    help->OnContinue();
    help->OnContinue();  // a second close (the back key in the same frame) changes nothing
    EXPECT_TRUE(meters.game.tutorials->IsPlayed(Vaskor::Tutorials::Step::TapOnCategory));
    // No frame has run since the close, so the help is only marked as destroyed and can still be
    // asked.
    EXPECT_TRUE(help->GetObject().IsDestroyed());
}

TEST_F(SinCategoryHelpTest, TheBackKeyClosesTheHelp) {
    SinCategoryHelp* help = SinCategoryHelp::Spawn(Category(0));
    ASSERT_NE(help, nullptr);
    // The help is gone after the key's frame, so a handle is kept to ask about it then.
    Engine::SceneHandle object = help->GetObject().GetHandle();
    // This frame makes the help pause the clock; without it the last check would not show that
    // closing resumes it.
    Frame();
    Imbrel::BackStack::Trigger();
    Frame();
    EXPECT_FALSE(object);
    EXPECT_FALSE(ClockPaused());
}

TEST_F(SinCategoryHelpTest, TheHelpCopiesTheRowAndHighlightsTheCategoryShown) {
    ASSERT_NE(row, nullptr);
    SinCategoryHelp* help = SinCategoryHelp::Spawn(Category(2));
    ASSERT_NE(help, nullptr);
    SinCategoryView* copy = help->cloneView.Get();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, row);
    EXPECT_TRUE(copy->GetObject().IsChildOf(help->GetObject()));
    // The copy has another parent but must lie exactly over the original row, so that the gauges
    // seem to stay in place.
    EXPECT_EQ(copy->GetTransform().GetPosition().x, row->GetTransform().GetPosition().x);
    EXPECT_EQ(copy->GetTransform().GetPosition().y, row->GetTransform().GetPosition().y);
    ASSERT_EQ(copy->thumbs.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) {
        SinCategoryThumb* gauge = copy->thumbs[i].Get();
        EXPECT_EQ(gauge->category(), row->thumbs[i]->category());
        EXPECT_EQ(gauge->SinHelper(), help);
        // The chains are hidden on the copy only. The second check makes sure the original row in
        // the top bar was not altered along with it.
        EXPECT_FALSE(gauge->GetObject().Find(SinCategoryThumb::kChainsName)->IsActiveSelf());
        EXPECT_TRUE(row->thumbs[i]->GetObject().Find(SinCategoryThumb::kChainsName)->IsActiveSelf());
        // Only the gauge of the category shown, number 2, is fully opaque; the other six are
        // dimmed.
        EXPECT_EQ(gauge->GetComponent<Engine::CanvasGroup>()->alpha, i == 2 ? 1.0f : SinCategoryHelp::kOtherCategoryAlpha);
    }
}

TEST_F(SinCategoryHelpTest, TappingAGaugeOpensTheHelpAndASecondGaugeSwitchesIt) {
    ASSERT_NE(row, nullptr);
    // Calls the gauge's handler directly; the way from a pointer press to this handler has its own
    // test below.
    row->thumbs[0]->HandleTutorialScreen();
    SinCategoryHelp* help = SinCategoryHelp::Instance();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->displayed(), &Category(0));
    Frame();

    row->thumbs[4]->HandleTutorialScreen();  // a top-bar gauge that opened nothing yet
    EXPECT_EQ(SinCategoryHelp::Instance(), help);
    EXPECT_EQ(help->displayed(), &Category(4));

    help->cloneView->thumbs[6]->HandleTutorialScreen();  // a gauge of the help's own row
    EXPECT_EQ(SinCategoryHelp::Instance(), help);
    EXPECT_EQ(help->displayed(), &Category(6));
    EXPECT_EQ(help->cloneView->thumbs[6]->GetComponent<Engine::CanvasGroup>()->alpha, 1.0f);
    // The highlight must move and not add up: gauge 4 was the bright one before and is dimmed
    // again.
    EXPECT_EQ(help->cloneView->thumbs[4]->GetComponent<Engine::CanvasGroup>()->alpha, SinCategoryHelp::kOtherCategoryAlpha);
}

TEST_F(SinCategoryHelpTest, AnUnboundGaugeClosesTheHelpItDrives) {
    SinCategoryHelp* help = SinCategoryHelp::Spawn(Category(0));
    ASSERT_NE(help, nullptr);
    SinCategoryThumb* gauge = help->cloneView->thumbs[3].Get();
    // Without a category the gauge has nothing to show, so its handler closes the help, although
    // that is open for category 0. Instance and the gauge's own link must both be cleared at once,
    // before any frame runs.
    gauge->Unbind();
    gauge->HandleTutorialScreen();
    EXPECT_TRUE(help->GetObject().IsDestroyed());
    EXPECT_EQ(SinCategoryHelp::Instance(), nullptr);
    EXPECT_EQ(gauge->SinHelper(), nullptr);
}

TEST_F(SinCategoryHelpTest, ATapOnTheGaugeReachesItsHandler) {
    ASSERT_NE(row, nullptr);
    Frame();
    const Engine::Vector2 centre = row->thumbs[1]->GetTransform().GetPosition();
    // Press and release get a frame each, so the tap travels through input handling and hit
    // testing at the gauge's position.
    app.GetInput().PointerDown(centre);
    Frame();
    app.GetInput().PointerUp(centre);
    Frame();
    ASSERT_NE(SinCategoryHelp::Instance(), nullptr);
    EXPECT_EQ(SinCategoryHelp::Instance()->displayed(), &Category(1));
}

TEST_F(SinCategoryHelpTest, ThePanelStaysBelowTheTopBarAndShrinksOnAShortScreen) {
    SinCategoryHelp* help = SinCategoryHelp::Spawn(Category(0));
    ASSERT_NE(help, nullptr);
    Frame();
    Engine::RectTransform& panel = *help->panel;
    EXPECT_EQ(panel.GetLocalScale().x, 1.0f);  // a tall screen has room for it
    scene.SetScreenSize({960, 540});           // a landscape window: 768 x 432 units
    Frame();
    const float scale = panel.GetLocalScale().x;
    EXPECT_LT(scale, 1.0f);
    // Positions are in pixels while the panel's size is in canvas units. With 960 pixels for 768
    // units the factor is 1.25, and the height of 540 becomes 432 units.
    const float factor = scene.GetScreenSize().x / 768;
    const float top = panel.GetPosition().y / factor;  // the pivot is the panel's top centre
    // The pivot is at the top, so the scaled height is taken off downwards from there.
    const float bottom = top - panel.GetSizeDelta().y * scale;
    // The panel shrinks just enough for its lower edge to rest on the margin, while its top stays
    // within 432 - 140 = 292 units less the same margin.
    EXPECT_NEAR(bottom, SinCategoryHelp::kPanelMargin, 0.5f);
    EXPECT_LE(top, 432 - 140 - SinCategoryHelp::kPanelMargin + 0.5f);  // under the 140-unit bar
}

// Runs without the fixture, so no game has been set up. Spawn must then report the problem and
// return null.
TEST(SinCategoryHelpWithoutGame, SpawningWarnsAndGivesNothing) {
    TestSupport::LogCapture logs;
    DeadlySinCategory category("Pride", Vaskor::DeadlySin::Boast);
    EXPECT_EQ(SinCategoryHelp::Spawn(category), nullptr);
    EXPECT_TRUE(logs.Contains("[SinCategoryHelp]"));
}

}  // namespace
