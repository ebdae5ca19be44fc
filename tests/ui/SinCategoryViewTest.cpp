/*
 * Tests the row of seven gauges: how it is filled, reloaded, frozen and switched between icons and
 * letters. The fixture makes the row from its template and binds each gauge to the category of the
 * same index. Swaps and waits are routines run by the host, so their progress is counted in
 * frames. The letter flag changes as soon as a swap starts, while the gauges follow one after the
 * other.
 */
#include "ui/SinCategoryView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Tutorials.h"
#include "engine/RoutineHost.h"
#include "engine/scene/Template.h"
#include "rules/DeadlySins.h"
#include "support/LogCapture.h"
#include "support/MetersGame.h"
#include "support/SceneFixture.h"
#include "ui/SinCategoryThumb.h"
#include "ui/SinCategoryViewChanger.h"
#include "ui/UIComponents.h"

namespace {

using Vaskor::SinCategoryThumb;
using Vaskor::SinCategoryView;

// The shipped row in a scene, its gauges bound to the game's meters as the
// skin binds them.
class SinCategoryViewTest : public TestSupport::SceneFixture {
protected:
    SinCategoryViewTest() {
        Vaskor::UIComponents::Register();
        Engine::Template::ClearCache();
        meters.game.tutorials = std::make_unique<Vaskor::Tutorials>();
        Engine::SceneObject& bar = AddRect(canvas, "Bar", {16, 1100}, {736, 140});
        TestSupport::LogCapture logs;
        Engine::SceneObject* object = Engine::Template::Instantiate("UI/TopPanel/SinCategoryView", &bar);
        EXPECT_EQ(logs.Warnings(), 0u);
        view = object ? object->GetComponent<SinCategoryView>() : nullptr;
        // Without the row nothing can be bound; the view stays null, and each test stops at its
        // own check.
        if (!view) return;
        view->Initialize(meters.game);
        for (std::size_t i = 0; i < view->thumbs.size(); ++i) {
            view->thumbs[i]->Initialize(meters.game, *meters.game.sins->categories()[i]);
        }
    }
    ~SinCategoryViewTest() override { Engine::Template::ClearCache(); }

    // The gauges that play the state, by slot.
    std::vector<bool> Playing(const std::string& state) const {
        std::vector<bool> playing;
        for (const auto& thumb : view->thumbs) playing.push_back(thumb->displaySwapper->GetCurrentStateName() == state);
        return playing;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // A drag over the row by the given movement, in even steps.
    void Swipe(Engine::Vector2 from, Engine::Vector2 moved) {
        Engine::Input& input = app.GetInput();
        input.PointerDown(from);
        // The press, each of the five moves and the release get a frame of their own. The last
        // move already ends at the release point: a movement of 150 goes in steps of 30.
        Frame();
        for (int step = 1; step <= 5; ++step) {
            input.PointerMove(from + moved * (static_cast<float>(step) / 5));
            Frame();
        }
        input.PointerUp(from + moved);
        Frame();
    }

    TestSupport::MetersGame meters;
    SinCategoryView* view = nullptr;
    // Declared last and so destroyed first, before the meters and the scene that its routines use.
    Engine::RoutineHost host;
};

TEST_F(SinCategoryViewTest, TheRowMakesOneGaugePerSlotInCategoryOrder) {
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->thumbs.size(), 7u);
    for (std::size_t i = 0; i < view->thumbs.size(); ++i) {
        EXPECT_EQ(view->thumbs[i]->GetObject().GetParent(), view->thumbsParent->GetObject().GetChild(i));
        EXPECT_EQ(view->GetThumb(meters.game.sins->categories()[i].get()), view->thumbs[i].Get());
    }
    EXPECT_EQ(view->GetThumb(nullptr), nullptr);
}

TEST_F(SinCategoryViewTest, PopulatingAgainReplacesTheGaugesInsteadOfStackingThem) {
    ASSERT_NE(view, nullptr);
    view->Populate();
    // The frame lets the replaced gauges leave their slots before the children are counted.
    Frame();
    ASSERT_EQ(view->thumbs.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(view->thumbsParent->GetObject().GetChild(i)->GetChildCount(), 1u);
}

TEST_F(SinCategoryViewTest, OnlyAChangeOfAllBonusesReloadsEveryGauge) {
    ASSERT_NE(view, nullptr);
    DeadlySinCategory& lust = *meters.game.sins->categories()[2];
    meters.game.bonuses->SetInsightLevel(Vaskor::BonusManager::Insight::Category);  // kind Insight: ignored
    lust.Set(70);
    view->SetFreeze(true);  // keeps the change from being animated
    meters.game.bonuses->SetDifficulty(Vaskor::BonusManager::Difficulty::Hard);
    EXPECT_EQ(view->thumbs[2]->lastValue(), 50);
    // Freezing stops a gauge from noticing a changed value, not from being reloaded: the frozen
    // gauge goes from 50 to 70 within this call.
    meters.game.bonuses->Reset();  // raises All
    EXPECT_EQ(view->thumbs[2]->lastValue(), 70);
    EXPECT_NEAR(view->thumbs[2]->iconFill->fillAmount, SinCategoryThumb::FillFor(70, 0, 100), 1e-4f);
}

TEST_F(SinCategoryViewTest, SetFreezeReachesEveryGauge) {
    ASSERT_NE(view, nullptr);
    view->SetFreeze(true);
    for (const auto& thumb : view->thumbs) EXPECT_TRUE(thumb->frozen);
    view->SetFreeze(false);
    for (const auto& thumb : view->thumbs) EXPECT_FALSE(thumb->frozen);
}

TEST_F(SinCategoryViewTest, WaitDisplayAllEndsInTheFirstFrameWithoutAValueAnimation) {
    ASSERT_NE(view, nullptr);
    // Start runs a routine up to its first wait, so with no gauge changing it is done on return.
    EXPECT_TRUE(host.Start(view->WaitDisplayAll()).IsDone());
    meters.game.sins->categories()[0]->Set(60);  // one second of animation
    // The gauge notices the change from 50 to 60 in this frame; a wait started before it would
    // find nothing to wait for.
    Frame();
    Engine::RoutineHandle waiting = host.Start(view->WaitDisplayAll());
    int frames = 0;
    while (waiting.IsRunning() && frames < 200) {
        EXPECT_TRUE(view->thumbs[0]->changing());
        Frame();
        ++frames;
    }
    EXPECT_FALSE(view->thumbs[0]->changing());
    EXPECT_NEAR(frames * app.TargetFrameTime(), 1.0f, 2 * app.TargetFrameTime());
}

TEST_F(SinCategoryViewTest, SwappingGoesToLettersFromTheLastGaugeAndBackFromTheFirst) {
    ASSERT_NE(view, nullptr);
    host.Start(view->SwapThumbView(false));
    EXPECT_TRUE(view->letterView());
    std::vector<bool> expected(7, false);
    expected[6] = true;
    EXPECT_EQ(Playing("Swap"), expected);
    // The gauges start 0.1 s apart. The cast cuts off a part of a frame, so one is added to be
    // past the moment at which gauge 5 follows gauge 6.
    Frames(static_cast<int>(0.1f / app.TargetFrameTime()) + 1);
    expected[5] = true;
    EXPECT_EQ(Playing("Swap"), expected);
    Frames(60);
    EXPECT_EQ(Playing("Swap"), std::vector<bool>(7, true));

    host.Start(view->SwapThumbView(false));
    EXPECT_FALSE(view->letterView());
    EXPECT_EQ(Playing("SwapBack"), (std::vector<bool>{true, false, false, false, false, false, false}));
}

TEST_F(SinCategoryViewTest, SwappingCompletesTheViewTutorialOnlyAfterTheTapOne) {
    ASSERT_NE(view, nullptr);
    Vaskor::Tutorials& tutorials = *meters.game.tutorials;
    host.Start(view->SwapThumbView(true));
    EXPECT_FALSE(tutorials.IsPlayed(Vaskor::Tutorials::Step::ChangeCategoryView));
    tutorials.Complete(Vaskor::Tutorials::Step::TapOnCategory);
    host.Start(view->SwapThumbView(true));
    EXPECT_TRUE(tutorials.IsPlayed(Vaskor::Tutorials::Step::ChangeCategoryView));
}

TEST_F(SinCategoryViewTest, SettingTheLetterViewNeverTogglesIt) {
    ASSERT_NE(view, nullptr);
    // A save read twice (a load, then a reload) must still show letters.
    view->SetLetterView(true);
    view->SetLetterView(true);
    Frame();
    EXPECT_TRUE(view->letterView());
    EXPECT_EQ(Playing("Swap"), std::vector<bool>(7, true));
    // A normalized time of 1 puts each gauge at the end of its swap, so a loaded view appears
    // without the transition.
    for (const auto& thumb : view->thumbs) EXPECT_EQ(thumb->displaySwapper->GetNormalizedTime(), 1.0f);
    view->SetLetterView(false);
    EXPECT_EQ(Playing("SwapBack"), std::vector<bool>(7, true));
}

TEST_F(SinCategoryViewTest, SwapThumbViewWithWaitWaitsForTheGauges) {
    ASSERT_NE(view, nullptr);
    meters.game.sins->categories()[3]->Set(55);  // half a second
    Frame();
    Engine::RoutineHandle swapping = host.Start(view->SwapThumbViewWithWait());
    // The change of five points takes 0.5 s. After 0.4 s the swap must not have begun; at about
    // 0.6 s it has, and the routine still has gauges to start.
    Frames(static_cast<int>(0.4f / app.TargetFrameTime()));
    EXPECT_FALSE(view->letterView());
    Frames(static_cast<int>(0.2f / app.TargetFrameTime()));
    EXPECT_TRUE(view->letterView());
    EXPECT_TRUE(swapping.IsRunning());  // the gauges swap one after the other
}

TEST_F(SinCategoryViewTest, ASidewaysSwipeTogglesTheRowAndAMostlyVerticalOneDoesNot) {
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetComponent<Vaskor::SinCategoryViewChanger>(), nullptr);
    struct Case {
        Engine::Vector2 moved;
        bool toggles;
    };
    // A swipe must go further across than up or down and be long enough: 150 by 160 fails the
    // first rule, 90 by 0 the second, and 150 counts to either side. The row is not reset between
    // cases, so each compares the flag with its value just before.
    const Case cases[] = {
        {{150, 160}, false},  // more up than across
        {{150, -20}, true},
        {{-150, 20}, true},
        {{90, 0}, false},  // too short
    };
    const Engine::Vector2 start{300, 1170};  // over the third gauge
    for (const Case& c : cases) {
        const bool before = view->letterView();
        Swipe(start, c.moved);
        EXPECT_EQ(view->letterView() != before, c.toggles) << c.moved.x << "," << c.moved.y;
        Frames(60);
    }
}

TEST_F(SinCategoryViewTest, ANewSwipeStopsTheSwapInProgress) {
    ASSERT_NE(view, nullptr);
    view->RestartSwap();
    // After 0.25 s gauges 6, 5 and 4 have started, at 0, 0.1 and 0.2 s. If the first routine went
    // on, it would still turn the others to letters and the last check would fail.
    Frames(static_cast<int>(0.25f / app.TargetFrameTime()));
    view->RestartSwap();
    EXPECT_FALSE(view->letterView());
    // The first swap reached only the last gauges; the new one turns them back from the first.
    Frames(60);
    EXPECT_EQ(Playing("SwapBack"), std::vector<bool>(7, true));
}

}  // namespace
