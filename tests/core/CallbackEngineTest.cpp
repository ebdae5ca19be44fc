/*
 * Tests the tutorial waits that the game's callbacks start by id: which pointer each shows, what
 * removes it and when the wait is fulfilled. The fixture replaces the views with lambdas over its
 * own fields, so a test opens an overlay by setting a bool and reads the pointers from a vector.
 * Time passes only as the tests run frames.
 */
#include "core/CallbackEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/Tutorials.h"
#include "engine/App.h"

namespace {

using Vaskor::TutorialPointer;
using Step = Vaskor::Tutorials::Step;

// A game root with its tutorials, a 60 fps frame loop and stand-in views
// whose pointers and open overlays the test reads and sets.
class TutorialWaits : public ::testing::Test {
public:
    TutorialWaits() {
        game.tutorials = std::make_unique<Vaskor::Tutorials>();
        auto& views = game.callbacks.views;
        views.spawnPointer = [this](TutorialPointer p) { pointers.push_back(p); };
        views.removePointer = [this](TutorialPointer p) { std::erase(pointers, p); };
        views.isCategoryHelpOpen = [this] { return helpOpen; };
        views.isPauseMenuOpen = [this] { return menuOpen; };
    }

    bool Call(const std::string& id) {
        // Records the game time of fulfilment, so a test can measure the pause as well as see that
        // it ended.
        return game.callbacks.DoCall(id, [this] { fulfilledAt = Engine::App::Time(); });
    }
    void Frames(int count) { app.RunFrames(count); }
    bool Fulfilled() const { return fulfilledAt >= 0; }

    Engine::App app;
    Vaskor::Game game;
    std::vector<TutorialPointer> pointers;
    bool helpOpen = false;
    bool menuOpen = false;
    // Negative means not fulfilled yet; Fulfilled() accepts 0 as a valid time.
    double fulfilledAt = -1;
};

TEST_F(TutorialWaits, UnknownOrMissingIdsStartNothing) {
    // "BalanceTutorial" differs from a known id only in its first letter, so ids must match in
    // case.
    for (const std::string id : {"", "danceTutorial", "BalanceTutorial"}) {
        EXPECT_FALSE(Call(id)) << id;
        Frames(5);
        EXPECT_FALSE(Fulfilled());
        EXPECT_TRUE(pointers.empty());
    }
}

// Each wait: its pointer, the overlay it waits for (if any), the tutorial
// step that releases it and the pause after that step.
TEST_F(TutorialWaits, EachWaitShowsItsPointerAndFulfilsAfterItsStep) {
    struct Case {
        std::string id;
        TutorialPointer pointer;
        bool TutorialWaits::*overlay;  // null: none to wait for
        Step step;
        double pause;
        bool pointerGoneBeforeStep;
    };
    const Case cases[] = {
        {"balanceTutorial", TutorialPointer::ThumbClick, &TutorialWaits::helpOpen, Step::TapOnCategory, 0.5, true},
        {"balanceTutorial2", TutorialPointer::BalanceSwap, nullptr, Step::ChangeCategoryView, 1.0, false},
        {"clockTutorial", TutorialPointer::ClockClick, &TutorialWaits::menuOpen, Step::InGameMenuTutorial, 0.5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The cases share one fixture, so what the last one changed is put back first.
        game.tutorials->HardReset();
        helpOpen = menuOpen = false;
        fulfilledAt = -1;
        ASSERT_TRUE(Call(c.id));
        EXPECT_EQ(pointers, std::vector<TutorialPointer>{c.pointer});
        Frames(10);
        EXPECT_FALSE(Fulfilled());
        if (c.overlay) {
            this->*c.overlay = true;
            Frames(2);
        }
        // With an overlay the pointer goes as soon as that opens; balanceTutorial2 has none and
        // keeps its pointer until the step.
        EXPECT_EQ(pointers.empty(), c.pointerGoneBeforeStep);
        EXPECT_FALSE(Fulfilled());
        game.tutorials->Complete(c.step);
        // One frame lets the wait notice the step; the pause is measured from here.
        Frames(1);
        const double stepSeen = Engine::App::Time();
        EXPECT_TRUE(pointers.empty());
        app.RunUntil([this] { return Fulfilled(); }, 200);
        ASSERT_TRUE(Fulfilled());
        // Allows one and a half frames, 0.025 seconds, because fulfilment can only fall on a
        // frame.
        EXPECT_NEAR(fulfilledAt - stepSeen, c.pause, 1.5 / 60);
    }
}

TEST_F(TutorialWaits, AnotherBalanceStepFulfilsAtOnce) {
    // Step 3 is neither of the two balance waits above. No frame is run, so the callback must come
    // from within Start.
    game.Start(game.callbacks.WaitBalanceTutorial([this] { fulfilledAt = 0; }, 3));
    EXPECT_TRUE(Fulfilled());
    EXPECT_TRUE(pointers.empty());
}

}  // namespace
