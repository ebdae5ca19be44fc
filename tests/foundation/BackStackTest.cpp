/*
 * Checks which receiver answers the back key as receivers come and go. A receiver puts itself on
 * the shared stack when it is constructed and leaves it when destroyed, so the tests steer the
 * stack mostly through object lifetimes. Trigger asks the top receiver, which writes its name into
 * a list the tests read, and Poll does the same from key input. Warnings matter too, because
 * leaving the stack from below the top is reported.
 */
#include "foundation/BackStack.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/App.h"
#include "support/LogCapture.h"

namespace {

using Imbrel::BackKeyReceiver;
using Imbrel::BackStack;

constexpr const char* kNotTopWarning = "[BackStack] The unregistering receiver is not the top-most one.";

class Screen : public BackKeyReceiver {
public:
    // The list is held by reference, so it must outlive the screen. Nothing is registered here
    // explicitly; the base class does that.
    Screen(std::string name, std::vector<std::string>& presses) : name_(std::move(name)), presses_(presses) {}
    void AndroidBackKey() override { presses_.push_back(name_); }

private:
    std::string name_;
    std::vector<std::string>& presses_;
};

struct BackStackTest : testing::Test {
    std::vector<std::string> presses;
    TestSupport::LogCapture capture;

    // Who answers the back key now ("" when nobody).
    std::string Press() {
        // Old answers are cleared first, so the result belongs to this press alone.
        presses.clear();
        BackStack::Trigger();
        return presses.empty() ? "" : presses.back();
    }
};

TEST_F(BackStackTest, EmptyStackDoesNothing) {
    EXPECT_EQ(Press(), "");
    EXPECT_TRUE(capture.entries.empty());
}

TEST_F(BackStackTest, TopReceiverAnswersUntilItIsDestroyed) {
    Screen a("A", presses);
    auto b = std::make_unique<Screen>("B", presses);
    EXPECT_EQ(Press(), "B");
    EXPECT_EQ(Press(), "B");  // answering does not remove it
    b.reset();
    EXPECT_EQ(Press(), "A");
    EXPECT_EQ(capture.Warnings(), 0u);
}

// Receivers named in creation order; one of them is destroyed; the receivers
// that answer successive presses while the top one is destroyed after each.
struct DestroyCase {
    // With B destroyed, for example, the stack is A, C: C answers and is destroyed, then A
    // answers, which gives {"C", "A"}.
    std::string destroyed;
    bool warns;
    std::vector<std::string> answers;
};

class BackStackDestroyTest : public testing::TestWithParam<DestroyCase> {};

TEST_P(BackStackDestroyTest, DestroyedReceiverLeavesTheOthersInOrder) {
    const auto& [destroyed, warns, answers] = GetParam();
    TestSupport::LogCapture capture;
    std::vector<std::string> presses;
    std::map<std::string, std::unique_ptr<Screen>> screens;
    std::vector<std::string> order = {"A", "B", "C"};
    // Construction order sets the stack order, so C ends up on top. The map sorts by name, but
    // that has no influence on the stack.
    for (const auto& name : order) screens[name] = std::make_unique<Screen>(name, presses);

    // Erasing destroys the screen, which unregisters it, so the warning can be checked right away.
    screens.erase(destroyed);
    EXPECT_EQ(capture.Contains(kNotTopWarning), warns);

    std::vector<std::string> answered;
    for (;;) {
        presses.clear();
        BackStack::Trigger();
        if (presses.empty()) break;
        answered.push_back(presses.back());
        // Destroying the one that answered uncovers the next. The loop ends when a press goes
        // unanswered, which means the stack is empty.
        screens.erase(presses.back());
    }
    EXPECT_EQ(answered, answers);
}

INSTANTIATE_TEST_SUITE_P(Table, BackStackDestroyTest,
                         testing::Values(DestroyCase{"C", false, {"B", "A"}},  // the top one
                                         DestroyCase{"B", true, {"C", "A"}},   // the middle one
                                         DestroyCase{"A", true, {"C", "B"}})); // the bottom one

TEST_F(BackStackTest, UnregisteringAReceiverThatIsNotThereWarnsAndChangesNothing) {
    Screen a("A", presses);
    Screen b("B", presses);
    // b is on top at this point, so it leaves without a warning.
    BackStack::Unregister(b);
    EXPECT_EQ(capture.Warnings(), 0u);
    BackStack::Unregister(b);  // no longer registered
    EXPECT_TRUE(capture.Contains(kNotTopWarning));
    EXPECT_EQ(Press(), "A");

    // The earlier warning is dropped, so that the last check sees just what the two calls below
    // log.
    capture.Clear();
    BackStack::Unregister(a);
    BackStack::Unregister(a);  // empty stack: silent
    EXPECT_TRUE(capture.entries.empty());
}

TEST_F(BackStackTest, ReceiverRegisteredTwiceLeavesNoEntryWhenDestroyed) {
    Screen a("A", presses);
    {
        Screen b("B", presses);
        BackStack::Register(b);
        EXPECT_EQ(Press(), "B");
    }
    // An entry left over for b would refer to a destroyed object, so both registrations must be
    // gone by now.
    EXPECT_EQ(Press(), "A");
}

TEST_F(BackStackTest, ReceiverMayCloseItselfWhenItAnswers) {
    class ClosingScreen : public BackKeyReceiver {
    public:
        explicit ClosingScreen(std::unique_ptr<ClosingScreen>& self) : self_(self) {}
        // The receiver is destroyed in the middle of its own call, so Trigger must not touch it
        // after the call returns.
        void AndroidBackKey() override { self_.reset(); }

    private:
        std::unique_ptr<ClosingScreen>& self_;
    };
    Screen a("A", presses);
    std::unique_ptr<ClosingScreen> closing;
    // The constructor receives a reference to the pointer while it is still null. The assignment
    // then makes it own the screen, so resetting it later destroys that screen.
    closing = std::make_unique<ClosingScreen>(closing);
    // This receiver records nothing, so an empty answer is expected although it did handle the
    // press.
    EXPECT_EQ(Press(), "");
    EXPECT_EQ(closing, nullptr);
    EXPECT_EQ(Press(), "A");
    EXPECT_EQ(capture.Warnings(), 0u);
}

TEST_F(BackStackTest, PollTriggersOnceWhenTheBackKeyGoesDown) {
    Engine::App app;
    Screen a("A", presses);
    auto poll = app.Subscribe(Engine::App::Phase::Update, [] { BackStack::Poll(); });

    app.GetInput().PressKey(Engine::Key::Escape);
    // Poll runs on each of the three frames, but only the first sees the key go down.
    app.RunFrames(3);  // held: one press
    app.GetInput().PressKey('a');
    app.RunFrames(1);  // another key
    EXPECT_EQ(presses, (std::vector<std::string>{"A"}));

    // Escape is released and pressed again before the next frame, and this still counts as a new
    // press.
    app.GetInput().ReleaseKey(Engine::Key::Escape);
    app.GetInput().PressKey(Engine::Key::Escape);
    app.RunFrames(1);
    EXPECT_EQ(presses, (std::vector<std::string>{"A", "A"}));
}

}  // namespace
