// The pause screen: the clock while it is open, resume and its callback,
// the locked buttons, the developer panel, resigning, the hard reset and
// the back key through its confirmations.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/GameLoop.h"
#include "core/SaveManager.h"
#include "engine/DataFolder.h"
#include "foundation/BackStack.h"
#include "support/LogCapture.h"
#include "ui/ExitConfirmationPopup.h"
#include "ui/HardResetConfirmationPopup.h"
#include "ui/PauseScreen.h"
#include "TitleFixture.h"

namespace {

using Vaskor::PauseScreen;
using Vaskor::SaveManager;
using Vaskor::Tutorials;

// Opens the pause screen over the title fixture's game with a life already in progress. Destroyed
// objects can still be read until the next frame, so the tests check IsDestroyed straight after a
// press but run a Frame before they expect Instance to change.
class PauseScreenTest : public TestSupport::TitleFixture {
protected:
    PauseScreenTest() { game.time->currentTry = GameHistory::Entry{"Ivo"}; }

    // Uses EXPECT because a gtest ASSERT can't be used in a function that returns a value. Callers
    // repeat the null check with ASSERT before they use the pointer.
    PauseScreen* Open(std::function<void()> onResume = {}) {
        PauseScreen* screen = PauseScreen::Spawn(game, canvas, std::move(onResume));
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    // The path is relative to the screen's object and must lead to an object with a Button, since
    // both lookups are dereferenced directly.
    static bool CanPress(PauseScreen& screen, const char* path) {
        return screen.GetObject().Find(path)->GetComponent<Engine::Button>()->IsInteractable();
    }
};

TEST_F(PauseScreenTest, ResumeRestartsTheClockOnlyWhenTheScreenStoppedIt) {
    // Resuming must put the clock back as it was found: running if it ran at open, still paused if
    // it was paused already.
    for (const bool runningAtOpen : {true, false}) {
        SCOPED_TRACE(runningAtOpen ? "running at open" : "paused at open");
        game.time->SetPaused(!runningAtOpen);
        // Records the clock's state at each callback. Comparing with a one-element vector checks
        // both that the callback ran exactly once and what it saw.
        std::vector<bool> pausedInCallback;
        PauseScreen* screen = Open([&] { pausedInCallback.push_back(game.time->isPaused); });
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(PauseScreen::Instance, screen);
        EXPECT_TRUE(game.time->isPaused);
        Frames(3);
        EXPECT_TRUE(game.time->isPaused);
        Press(screen->resumeBtn);
        EXPECT_EQ(game.time->isPaused, !runningAtOpen);
        EXPECT_EQ(pausedInCallback, std::vector<bool>{!runningAtOpen}) << "the callback runs after the unpause";
        EXPECT_TRUE(game.tutorials->IsPlayed(Tutorials::Step::InGameMenuTutorial));
        Frame();
        EXPECT_EQ(PauseScreen::Instance, nullptr);
    }
}

TEST_F(PauseScreenTest, ResigningAndTheHardResetWaitForTheFirstSeasonsTutorial) {
    for (const bool played : {false, true}) {
        // Written straight into the array because the loop needs the unplayed state as well as the
        // played one.
        game.tutorials->steps[static_cast<int>(Tutorials::Step::FirstNewSeason2)] = played;
        PauseScreen* screen = Open();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(CanPress(*screen, PauseScreen::kSuicideButtonPath), played);
        EXPECT_EQ(CanPress(*screen, PauseScreen::kHardResetButtonPath), played);
        EXPECT_TRUE(CanPress(*screen, "CenterButtons/ResumeBtn"));
        screen->GetObject().Destroy();
        Frame();
    }
}

TEST_F(PauseScreenTest, TheDeveloperPanelShowsTheButtonsOfTheSwitchesThatAreOn) {
    PauseScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->devToolsPanel.Get()->GetObject().IsActiveSelf()) << "a release build";
    // The panel shows if either switch is on. One screen goes through all the rows, so the step
    // from the second to the third also checks that a button shown before is hidden again.
    struct Case {
        bool cheatMenu, sinReporting, panel;
    } cases[] = {{false, false, false}, {false, true, true}, {true, false, true}, {true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cheatMenu << c.sinReporting);
        screen->SetDeveloperStatus(c.cheatMenu, c.sinReporting);
        EXPECT_EQ(screen->devToolsPanel.Get()->GetObject().IsActiveInHierarchy(), c.panel);
        if (!c.panel) continue;
        EXPECT_EQ(screen->cheatsBtn.Get()->GetObject().IsActiveInHierarchy(), c.cheatMenu);
        EXPECT_EQ(screen->flagASinBtn.Get()->GetObject().IsActiveInHierarchy(), c.sinReporting);
    }
}

// Opening a second screen moves Instance to it. Destroying the first must then leave Instance
// alone, or the screen still open would be lost to anyone who looks it up.
TEST_F(PauseScreenTest, TheInstanceIsClearedOnlyByItsOwnScreen) {
    PauseScreen* first = Open();
    PauseScreen* second = Open();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(PauseScreen::Instance, second);
    TestSupport::LogCapture logs;  // the first leaves the back stack from below the second
    first->GetObject().Destroy();
    Frame();
    EXPECT_EQ(PauseScreen::Instance, second);
    second->GetObject().Destroy();
    Frame();
    EXPECT_EQ(PauseScreen::Instance, nullptr);
}

TEST_F(PauseScreenTest, ResigningEndsTheLifeAndLeavesTheClockStopped) {
    game.tutorials->Complete(Tutorials::Step::FirstNewSeason2);
    game.loop = std::make_unique<Vaskor::GameLoop>();
    game.loop->Initialize(&game);
    // Starts with the clock running, so the stop seen at the end comes from the screen. Resuming
    // would restart the clock here; resigning must not.
    game.time->SetPaused(false);
    bool resumed = false;
    PauseScreen* screen = Open([&] { resumed = true; });
    ASSERT_NE(screen, nullptr);
    TestSupport::LogCapture logs;
    Press(screen->GetObject(), PauseScreen::kSuicideButtonPath);
    EXPECT_TRUE(screen->GetObject().IsDestroyed());
    EXPECT_FALSE(game.time->currentTry.has_value());
    // The life set up by the fixture has moved from currentTry into the history, with its ending
    // recorded.
    ASSERT_EQ(game.time->history.entries.size(), 1u);
    EXPECT_EQ(game.time->history.entries[0].endingID, "Suicide");
    EXPECT_TRUE(game.time->isPaused);
    EXPECT_FALSE(resumed);
}

TEST_F(PauseScreenTest, ADismissedHardResetErasesNothing) {
    game.tutorials->Complete(Tutorials::Step::FirstNewSeason2);
    // The save must exist before the popup opens, or finding it afterwards would prove nothing.
    ASSERT_TRUE(SaveManager::Save(game));
    PauseScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    Press(screen->GetObject(), PauseScreen::kHardResetButtonPath);
    auto* confirm = Find<Vaskor::HardResetConfirmationPopup>();
    ASSERT_NE(confirm, nullptr);
    // The back key dismisses only the confirmation on top; the pause screen under it stays open
    // and the clock stays stopped.
    Imbrel::BackStack::Trigger();
    EXPECT_TRUE(confirm->GetObject().IsDestroyed());
    Frame();
    EXPECT_EQ(PauseScreen::Instance, screen);
    EXPECT_TRUE(game.time->isPaused);
    EXPECT_TRUE(Engine::DataFolder::Exists(SaveManager::saveFile));
    EXPECT_TRUE(game.tutorials->IsPlayed(Tutorials::Step::FirstNewSeason2));
    EXPECT_EQ(reloads, 0);
}

TEST_F(PauseScreenTest, AnAgreedHardResetErasesAllStopsTheGameAndReloads) {
    game.tutorials->Complete(Tutorials::Step::FirstNewSeason2);
    ASSERT_TRUE(SaveManager::Save(game));
    // The routine's body sets this to false, so the check at the end shows that the body really
    // ran. That it was stopped is shown by the handle.
    bool stopped = true;
    // A lambda coroutine reaches its captures through the closure object, so forever is a named
    // local that outlives the routine rather than a temporary.
    auto forever = [&]() -> Engine::Routine {
        stopped = false;
        for (;;) co_await Engine::NextFrame();
    };
    Engine::RoutineHandle running = game.Start(forever());
    ASSERT_TRUE(running.IsRunning());
    PauseScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    Press(screen->GetObject(), PauseScreen::kHardResetButtonPath);
    auto* confirm = Find<Vaskor::HardResetConfirmationPopup>();
    ASSERT_NE(confirm, nullptr);
    Press(confirm->agreeBtn);
    EXPECT_TRUE(screen->GetObject().IsDestroyed());
    EXPECT_FALSE(Engine::DataFolder::Exists(SaveManager::saveFile));
    EXPECT_FALSE(game.tutorials->IsPlayed(Tutorials::Step::FirstNewSeason2));
    EXPECT_FALSE(running.IsRunning()) << "no routine of the old game runs on";
    EXPECT_FALSE(stopped);
    EXPECT_EQ(reloads, 1);
}

TEST_F(PauseScreenTest, TheBackKeyClosesTheQuitConfirmationFirstThenResumes) {
    game.time->SetPaused(false);
    PauseScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    Press(screen->exitBtn);
    auto* quit = Find<Vaskor::ExitConfirmationPopup>();
    ASSERT_NE(quit, nullptr);
    // As a child of the pause screen, the confirmation can't outlive it.
    EXPECT_EQ(quit->GetObject().GetParent(), &screen->GetObject());
    Imbrel::BackStack::Trigger();
    EXPECT_TRUE(quit->GetObject().IsDestroyed());
    EXPECT_TRUE(game.time->isPaused) << "the pause screen is still open";
    Frame();
    Imbrel::BackStack::Trigger();
    EXPECT_TRUE(screen->GetObject().IsDestroyed());
    // The clock ran before the screen opened, so the back key resumes it just as the resume button
    // does.
    EXPECT_FALSE(game.time->isPaused);
}

}  // namespace
