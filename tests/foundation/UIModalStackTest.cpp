/*
 * Checks the shared record of open modal windows and the routine that waits until none is left. A
 * window is entered when it is constructed and removed when it is destroyed, so its lifetime alone
 * keeps the stack occupied. The stack is reached through static calls and not owned by a fixture,
 * so each test has to leave it empty for the next.
 */
#include "foundation/UIModalStack.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/RoutineHost.h"

namespace {

using Engine::App;
using Engine::Routine;
using Imbrel::IModalWindow;
using Imbrel::UIModalStack;

// Has no code of its own: the base class does the registering and removing.
class Popup : public IModalWindow {};

Routine NoteWhenCleared(std::int64_t& clearedIn) {
    co_await UIModalStack::WaitUntilCleared();
    clearedIn = App::FrameCount();
}

struct UIModalStackTest : testing::Test {
    App app;
    Engine::RoutineHost host;
    // Frame counts start at 0, so -1 means the wait has not ended.
    std::int64_t clearedIn = -1;
};

TEST_F(UIModalStackTest, WindowIsOpenForItsWholeLife) {
    EXPECT_FALSE(UIModalStack::HasActiveWindows());
    {
        Popup popup;
        EXPECT_TRUE(UIModalStack::HasActiveWindows());
    }
    EXPECT_FALSE(UIModalStack::HasActiveWindows());
}

TEST_F(UIModalStackTest, WaitEndsAtOnceWithNoWindowOpen) {
    app.Step(0.1f);
    // The wait finds the stack empty and does not suspend, so the routine is already done when
    // Start returns, still in frame 1.
    auto handle = host.Start(NoteWhenCleared(clearedIn));
    EXPECT_EQ(clearedIn, 1);
    EXPECT_TRUE(handle.IsDone());
}

// Two windows; the frames in which each is destroyed; the frame the wait ends.
struct ClearCase {
    int firstGoneIn;
    int secondGoneIn;
    int clearedIn;
};

class UIModalStackClearTest : public testing::TestWithParam<ClearCase> {};

TEST_P(UIModalStackClearTest, WaitEndsAtItsFirstCheckAfterTheLastWindowIsGone) {
    const auto [firstGoneIn, secondGoneIn, clearedIn] = GetParam();
    App app;
    Engine::RoutineHost host;
    auto first = std::make_unique<Popup>();
    auto second = std::make_unique<Popup>();
    std::int64_t cleared = -1;
    host.Start(NoteWhenCleared(cleared));
    // Windows go at the end of a frame, as destroyed scene objects do.
    auto destruction = app.Subscribe(App::Phase::DeferredDestruction, [&] {
        // The wait has already made its check for this frame, so it notices the last removal one
        // frame later: windows gone in 2 and 4 give 5.
        if (App::FrameCount() == firstGoneIn) first.reset();
        if (App::FrameCount() == secondGoneIn) second.reset();
    });
    app.RunFrames(8);
    EXPECT_EQ(cleared, clearedIn);
}

INSTANTIATE_TEST_SUITE_P(Table, UIModalStackClearTest,
                         testing::Values(ClearCase{2, 4, 5},    // in creation order
                                         ClearCase{4, 2, 5},    // the other order
                                         ClearCase{3, 3, 4}));  // both in one frame

TEST_F(UIModalStackTest, WindowAddedTwiceNeedsTwoRemovalsOrItsDestruction) {
    {
        Popup popup;
        // The constructor has already entered the popup, so this is a second entry and the first
        // removal below leaves one behind.
        UIModalStack::OnWindowCreate(popup);
        UIModalStack::OnWindowDestroyed(popup);
        EXPECT_TRUE(UIModalStack::HasActiveWindows());
        UIModalStack::OnWindowDestroyed(popup);
        EXPECT_FALSE(UIModalStack::HasActiveWindows());
        UIModalStack::OnWindowDestroyed(popup);  // not there: nothing
        UIModalStack::OnWindowCreate(popup);
        // The popup is entered twice again, and its destructor must remove both entries, not just
        // one.
        UIModalStack::OnWindowCreate(popup);
    }
    EXPECT_FALSE(UIModalStack::HasActiveWindows());
}

TEST_F(UIModalStackTest, RemovingOneWindowLeavesTheOthers) {
    Popup a;
    {
        Popup b;
        // Takes a out while it is still alive, so b alone keeps the stack occupied. The later
        // destruction of a finds no entry to remove.
        UIModalStack::OnWindowDestroyed(a);
        EXPECT_TRUE(UIModalStack::HasActiveWindows());
    }
    EXPECT_FALSE(UIModalStack::HasActiveWindows());
}

}  // namespace
