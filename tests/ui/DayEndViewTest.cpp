// The end-of-day menu and the night: the locked buttons, the menu's fade-in
// and record on the clock, the back key, going to sleep (the night's alpha
// over time, the menu hidden only while the screen is black, no more input
// once asleep) and the night's independence from the menu.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/GameEventInterrupt.h"
#include "core/GameLoop.h"
#include "core/GameTime.h"
#include "core/LoopInterrupts.h"
#include "core/Tutorials.h"
#include "engine/Tween.h"
#include "engine/scene/Button.h"
#include "engine/scene/Template.h"
#include "foundation/BackStack.h"
#include "support/LogCapture.h"
#include "support/SceneFixture.h"
#include "ui/DayEndView.h"
#include "ui/ExitConfirmationPopup.h"
#include "ui/NightPassingTransition.h"
#include "ui/SceneDayEndScreens.h"
#include "ui/UIComponents.h"
#include "ui/UIResources.h"

namespace {

using Vaskor::DayEndView;
using Vaskor::GameTime;
using Vaskor::NightPassingTransition;
using Step = Vaskor::Tutorials::Step;
using Action = DayEndView::Action;

class DayEndViewTest : public TestSupport::SceneFixture {
protected:
    DayEndViewTest() {
        Vaskor::UIComponents::Register();
        Engine::Template::ClearCache();
        game.rt = &canvas;
        game.uiTemplates = std::make_unique<Vaskor::UIResources>();
        for (Vaskor::UITemplate* entry : {&game.uiTemplates->DayEndTemplate,
                                          &game.uiTemplates->NightPassingTransitionTemplate,
                                          &game.uiTemplates->VayaConDios}) {
            entry->Load();
        }
        game.time = std::make_unique<GameTime>();
        game.time->Initialize(&game);
        game.time->currentTry = GameHistory::Entry{"Ivo"};
        game.tutorials = std::make_unique<Vaskor::Tutorials>();
        game.loop = std::make_unique<Vaskor::GameLoop>();
        game.loop->Initialize(&game);
    }
    ~DayEndViewTest() override {
        for (std::size_t i = canvas.GetChildCount(); i > 0; --i) canvas.GetChild(i - 1)->Destroy();
        Frame();
        Engine::Template::ClearCache();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

    DayEndView* Menu(bool doEnterAnim = false) {
        DayEndView* menu = DayEndView::Spawn(game, doEnterAnim);
        EXPECT_NE(menu, nullptr);
        return menu;
    }
    static float Alpha(const DayEndView& menu) { return menu.self.Get()->alpha; }
    // The night's overlay under the canvas, or null.
    NightPassingTransition* Night() const {
        for (std::size_t i = 0; i < canvas.GetChildCount(); ++i) {
            Engine::SceneObject* child = canvas.GetChild(i);
            if (child->IsDestroyed()) continue;
            if (auto* night = child->GetComponent<NightPassingTransition>()) return night;
        }
        return nullptr;
    }
    int Count(const char* name) const {
        int count = 0;
        for (std::size_t i = 0; i < canvas.GetChildCount(); ++i) {
            if (canvas.GetChild(i)->GetName() == name && !canvas.GetChild(i)->IsDestroyed()) ++count;
        }
        return count;
    }

    TestSupport::LogCapture log;
    Engine::Tweens tweens{app};
    Vaskor::Game game;
};

TEST_F(DayEndViewTest, TheFamilyAndTavernButtonsWaitForTheirTutorialSteps) {
    struct Case {
        bool wifePlayed, tavernPlayed;
    };
    for (const Case& c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(std::to_string(c.wifePlayed) + std::to_string(c.tavernPlayed));
        game.tutorials = std::make_unique<Vaskor::Tutorials>();
        if (c.wifePlayed) game.tutorials->Complete(Step::Wife);
        if (c.tavernPlayed) game.tutorials->Complete(Step::Tavern);
        DayEndView* menu = Menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->familyBtn.Get()->interactable, c.wifePlayed);
        EXPECT_EQ(menu->tavernBtn.Get()->interactable, c.tavernPlayed);
        EXPECT_TRUE(menu->missionBtn.Get()->interactable);
        EXPECT_TRUE(menu->sleepBtn.Get()->interactable);
        menu->GetObject().Destroy();
        Frame();
    }
}

TEST_F(DayEndViewTest, FillingTheMenuRecordsItOnTheClock) {
    DayEndView* menu = Menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(game.time->lastTriggeredEvent, GameTime::Event::OnWorkEndMenuShown);
    // The portrait layout has no margins.
    EXPECT_FALSE(menu->landscapeMargins.Get()->IsActiveSelf());
}

TEST_F(DayEndViewTest, TheLandscapeLayoutShowsItsMargins) {
    scene.SetScreenSize({1366, 768});
    DayEndView* menu = Menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->landscapeMargins.Get()->IsActiveSelf());
}

TEST_F(DayEndViewTest, TheMenuFadesInOnlyWithItsEnterAnimation) {
    DayEndView* atOnce = Menu(false);
    ASSERT_NE(atOnce, nullptr);
    EXPECT_FLOAT_EQ(Alpha(*atOnce), 1);

    DayEndView* fading = Menu(true);
    ASSERT_NE(fading, nullptr);
    EXPECT_FLOAT_EQ(Alpha(*fading), 0);
    Seconds(0.5f);
    // Ease-out circular: well past half way at half the time.
    EXPECT_GT(Alpha(*fading), 0.8f);
    EXPECT_LT(Alpha(*fading), 1);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(Alpha(*fading), 1);
}

TEST_F(DayEndViewTest, TheBackKeyOpensTheQuitConfirmationAndKeepsTheMenu) {
    DayEndView* menu = Menu();
    ASSERT_NE(menu, nullptr);
    Imbrel::BackStack::Trigger();
    Frame();
    EXPECT_EQ(Count("ExitConfirmationPopup"), 1);
    EXPECT_EQ(Count("DayEndView"), 1);
}

// The village pages' buttons are played in the running game (tests/play).
TEST_F(DayEndViewTest, AnUnknownActionDoesNothing) {
    DayEndView* menu = Menu();
    ASSERT_NE(menu, nullptr);
    menu->OnAction(42);
    Frame();
    EXPECT_EQ(Count("DayEndView"), 1);
    EXPECT_EQ(Night(), nullptr);
}

// The night's alpha over time, with the menu hidden only while the screen is
// black; the menu goes with the night, which ends the menu's routine.
TEST_F(DayEndViewTest, GoingToSleepPassesTheNightAndClosesTheMenu) {
    bool menuGone = false;
    auto wait = [&]() -> Engine::Routine {
        co_await DayEndView::DoRoutine(game, false);
        menuGone = true;
    };
    game.Start(wait());
    ASSERT_EQ(Count("DayEndView"), 1);
    DayEndView* menu = nullptr;
    for (std::size_t i = 0; i < canvas.GetChildCount(); ++i) {
        if (auto* found = canvas.GetChild(i)->GetComponent<DayEndView>()) menu = found;
    }
    ASSERT_NE(menu, nullptr);

    menu->sleepBtn.Get()->onClick.Invoke();
    NightPassingTransition* night = Night();
    ASSERT_NE(night, nullptr);
    EXPECT_FLOAT_EQ(night->self.Get()->alpha, 0);

    struct Sample {
        float seconds;  // since the press
        float minNight, maxNight;
        float menuAlpha;
    };
    const Sample samples[] = {
        {1.0f, 0.8f, 0.95f, 1},   // ease-out: most of the way at half the time
        {1.9f, 0.95f, 1.0f, 1},   // not black yet: the menu still shows
        {2.2f, 0.97f, 1.0f, 0},   // black: the menu is hidden
        {3.0f, 0.5f, 0.97f, 0},   // ease-in: slow to clear at first
        {3.9f, 0.0f, 0.5f, 0},
    };
    float elapsed = 0;
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.seconds);
        Seconds(sample.seconds - elapsed);
        elapsed = sample.seconds;
        ASSERT_NE(Night(), nullptr);
        EXPECT_GE(Night()->self.Get()->alpha, sample.minNight);
        EXPECT_LE(Night()->self.Get()->alpha, sample.maxNight);
        EXPECT_FLOAT_EQ(Alpha(*menu), sample.menuAlpha);
        EXPECT_FALSE(menuGone);
    }
    Seconds(0.3f);
    EXPECT_EQ(Night(), nullptr);
    EXPECT_TRUE(menuGone);
    EXPECT_EQ(Count("DayEndView"), 0);
}

TEST_F(DayEndViewTest, AnAsleepMenuTakesNoMoreInput) {
    DayEndView* menu = Menu();
    ASSERT_NE(menu, nullptr);
    menu->OnAction(static_cast<int>(Action::GoToSleep));
    EXPECT_TRUE(menu->IsAsleep());
    EXPECT_FALSE(menu->self.Get()->interactable);

    menu->OnAction(static_cast<int>(Action::GoToSleep));
    menu->OnAction(static_cast<int>(Action::Tavern));
    Imbrel::BackStack::Trigger();
    Frame();
    EXPECT_EQ(Count("NightPassingTransition"), 1);
    EXPECT_EQ(Count("ExitConfirmationPopup"), 0);
    EXPECT_FALSE(log.Contains("[DayEndView] The tavern page is not built yet; nothing opens."));
}

// The interrupts before the night play first, over a still transparent
// overlay; the darkening starts once they are done.
TEST_F(DayEndViewTest, TheNightsInterruptsPlayBeforeTheScreenDarkens) {
    std::vector<float> alphaWhenPlayed;
    game.loop->interrupts.player = [&](const Vaskor::GameEventInterrupt&) {
        NightPassingTransition* night = Night();
        alphaWhenPlayed.push_back(night ? night->self.Get()->alpha : -1);
    };
    Vaskor::GameEventInterrupt popup;
    popup.type = ScriptNodes::GameEventNode::Type::Popup;
    popup.id = "night_popup";
    game.loop->interrupts.Schedule(popup, Vaskor::LoopInterrupts::Point::BeforeNightPassing);

    NightPassingTransition::Spawn(game, {});
    EXPECT_EQ(alphaWhenPlayed, std::vector<float>{0});
    EXPECT_EQ(game.loop->interrupts.PeekRoutineCount(Vaskor::LoopInterrupts::Point::BeforeNightPassing), 0);
    Seconds(1);
    ASSERT_NE(Night(), nullptr);
    EXPECT_GT(Night()->self.Get()->alpha, 0.5f);
}

// The night runs on the root and holds the menu weakly: a menu destroyed
// under it leaves the night to pass as before.
TEST_F(DayEndViewTest, TheNightOutlivesAMenuDestroyedUnderIt) {
    DayEndView* menu = Menu();
    ASSERT_NE(menu, nullptr);
    menu->OnAction(static_cast<int>(Action::GoToSleep));
    Seconds(1);
    menu->GetObject().Destroy();
    Seconds(2);
    ASSERT_NE(Night(), nullptr);
    Seconds(2.5f);
    EXPECT_EQ(Night(), nullptr);
}

// Without a canvas to open the menu on, the day still ends: the menu is
// recorded as shown and the night's interrupts play.
TEST_F(DayEndViewTest, WithoutACanvasTheMenuStepStillRecordsAndPlaysTheNight) {
    int played = 0;
    game.loop->interrupts.player = [&](const Vaskor::GameEventInterrupt&) { ++played; };
    Vaskor::GameEventInterrupt popup;
    popup.type = ScriptNodes::GameEventNode::Type::Popup;
    game.loop->interrupts.Schedule(popup, Vaskor::LoopInterrupts::Point::BeforeNightPassing);
    game.rt = nullptr;

    Vaskor::SceneDayEndScreens screens;
    bool done = false;
    auto menu = [&]() -> Engine::Routine {
        co_await screens.ShowDayEndMenu(game, true);
        done = true;
    };
    game.Start(menu());
    EXPECT_TRUE(done);
    EXPECT_EQ(played, 1);
    EXPECT_EQ(game.time->lastTriggeredEvent, GameTime::Event::OnWorkEndMenuShown);
    EXPECT_TRUE(log.Contains("[DayEndView] No root canvas or templates to open the end-of-day menu on."));
}

}  // namespace
