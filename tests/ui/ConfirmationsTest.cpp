// The quit and hard-reset confirmations: who restarts the clock, what they
// let through to the screens beneath, and what their buttons run.

#include <gtest/gtest.h>

#include "foundation/BackStack.h"
#include "ui/ExitConfirmationPopup.h"
#include "ui/HardResetConfirmationPopup.h"
#include "ui/PauseScreen.h"
#include "TitleFixture.h"

namespace {

using Vaskor::ExitConfirmationPopup;
using Vaskor::HardResetConfirmationPopup;
using Vaskor::PauseScreen;

class ConfirmationsTest : public TestSupport::TitleFixture {
protected:
    ConfirmationsTest() { game.time->currentTry = GameHistory::Entry{"Ivo"}; }
};

// Opened over a running clock, the popup has startsPaused false and nevermind sets the clock going
// again. Opened over a paused one, startsPaused is true and the clock stays paused.
TEST_F(ConfirmationsTest, NevermindRestartsTheClockOnlyWhenThePopupStoppedIt) {
    for (const bool runningAtOpen : {true, false}) {
        SCOPED_TRACE(runningAtOpen ? "running at open" : "paused at open");
        game.time->SetPaused(!runningAtOpen);
        ExitConfirmationPopup* popup = ExitConfirmationPopup::Spawn(canvas);
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(game.time->isPaused);
        EXPECT_EQ(popup->startsPaused, !runningAtOpen);
        Press(popup->nevermindBtn);
        EXPECT_TRUE(popup->GetObject().IsDestroyed());
        EXPECT_EQ(game.time->isPaused, !runningAtOpen);
        // Lets the destroyed popup go before the next round spawns another on the same canvas.
        Frame();
    }
}

// Closing the popup must not start the clock while the pause screen is up, and closing the pause
// screen must then start it, although it was the popup that had stopped it.
TEST_F(ConfirmationsTest, TheClockNeverRunsUnderAPauseScreenWhateverClosesFirst) {
    // The confirmation stopped a running clock, then a pause screen opened above it.
    game.time->SetPaused(false);
    ExitConfirmationPopup* popup = ExitConfirmationPopup::Spawn(canvas);
    PauseScreen* pause = PauseScreen::Spawn(game, canvas, {});
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(pause, nullptr);
    TestSupport::LogCapture logs;  // the popup leaves the back stack from below the pause screen
    popup->OnNevermind();
    EXPECT_TRUE(game.time->isPaused) << "the pause screen is open";
    Frames(2);
    Press(pause->resumeBtn);
    EXPECT_FALSE(game.time->isPaused) << "and the clock is not left stopped after it";
}

TEST_F(ConfirmationsTest, TheQuitConfirmationTakesTheTapsMeantForWhatLiesBeneath) {
    // The button spans 300 to 460 across and 600 to 760 down, so the tap at 380, 680 lands on its
    // centre.
    Engine::SceneObject& below = AddRect(canvas, "Clock", {300, 600}, {160, 160});
    below.AddComponent<Engine::Image>();
    int clicks = 0;
    auto tapped = below.AddComponent<Engine::Button>().onClick.Subscribe([&] { ++clicks; });
    auto tap = [&] {
        app.GetInput().PointerDown({380, 680});
        Frame();
        app.GetInput().PointerUp({380, 680});
        Frame();
    };
    // Shows that the tap reaches the button while nothing covers it; without this, an unchanged
    // count later would prove nothing.
    tap();
    ASSERT_EQ(clicks, 1);
    ASSERT_NE(ExitConfirmationPopup::Spawn(canvas), nullptr);
    tap();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ConfirmationsTest, ExitQuitsTheApplication) {
    ExitConfirmationPopup* popup = ExitConfirmationPopup::Spawn(canvas);
    ASSERT_NE(popup, nullptr);
    Press(popup->exitBtn);
    // The fixture counts the requests to quit, so the test itself goes on running.
    EXPECT_EQ(quits, 1);
}

TEST_F(ConfirmationsTest, TheHardResetRunsItsCallbackOnlyWhenAgreedAfterClosing) {
    struct Case {
        const char* answer;
        int runs;
    } cases[] = {{"agree", 1}, {"nevermind", 0}, {"back key", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        int runs = 0;
        bool closedFirst = false;
        // Declared before Spawn so that the callback can capture it by reference; it holds the
        // popup by the time a button is pressed.
        HardResetConfirmationPopup* popup = nullptr;
        popup = HardResetConfirmationPopup::Spawn(canvas, [&] {
            ++runs;
            closedFirst = popup->GetObject().IsDestroyed();
        });
        ASSERT_NE(popup, nullptr);
        const std::string answer = c.answer;
        if (answer == "agree") {
            Press(popup->agreeBtn);
            // The second press meets a popup that is already closed and must not run the callback
            // again: runs stays 1.
            Press(popup->agreeBtn);
        } else if (answer == "nevermind") {
            Press(popup->nevermindBtn);
        } else {
            Imbrel::BackStack::Trigger();
        }
        EXPECT_TRUE(popup->GetObject().IsDestroyed());
        EXPECT_EQ(runs, c.runs);
        // When agreed, the popup must already be destroyed as the callback runs. In the other two
        // cases the callback never runs, so closedFirst keeps its false and matches 0 > 0.
        EXPECT_EQ(closedFirst, c.runs > 0);
        // Comes after the checks, which still read the destroyed popup.
        Frame();
    }
}

}  // namespace
