// How a loaded game resumes: by the last event the clock recorded.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/GameLoop.h"
#include "core/GameScreens.h"
#include "core/GameTime.h"
#include "core/IDayEndRoutines.h"
#include "engine/App.h"
#include "support/LogCapture.h"

namespace {

using Vaskor::Game;
using Event = Vaskor::GameTime::Event;

// Notes every screen and routine the clock asked for, in order.
class Noted : public Vaskor::GameScreens, public Vaskor::IDayEndRoutines {
public:
    void OpenTitleScreen(Game&) override { asked.push_back("title"); }
    // The pause screen stays open until the test calls the stored callback, which stands for the
    // player leaving it. A test can therefore look at the game both before and after the day is
    // resumed.
    void OpenPauseScreen(Game& game, std::function<void()> onResume) override {
        asked.push_back("pause");
        // Sampled at the moment the screen is asked for, since the state of the clock at the end
        // of the test would not show which came first.
        clockRunningBehindPause = !game.time->isPaused;
        resume = std::move(onResume);
    }
    Engine::Routine EndDay(Game&) override { return Note("endDay"); }
    Engine::Routine EndDayFromMenu(Game&) override { return Note("endDayFromMenu"); }
    Engine::Routine EndSeason(Game&) override { return Note("endSeason"); }
    Engine::Routine EndSeasonFromScreens(Game&) override { return Note("endSeasonFromScreens"); }
    void ClearRunning() override {}

    std::vector<std::string> asked;
    std::function<void()> resume;
    bool clockRunningBehindPause = false;

private:
    // The text is taken by value because co_return makes this a coroutine: its own copy lives in
    // the coroutine frame, where a reference to the caller's temporary could dangle.
    Engine::Routine Note(std::string what) {
        asked.push_back(std::move(what));
        co_return;
    }
};

// A root holding only the clock (with a living priest) and the day loop.
class Resume : public ::testing::Test {
protected:
    Resume() {
        // Two recorders are needed although the class has both interfaces, because each unique_ptr
        // must own its own object. The raw pointers stay valid only while the game keeps the
        // objects, so Asked() must not be called after game.dayEnd is reset.
        auto noted = std::make_unique<Noted>();
        screens = noted.get();
        game.SetScreens(std::move(noted));
        auto routines = std::make_unique<Noted>();
        dayEnd = routines.get();
        game.dayEnd = std::move(routines);
        game.time = std::make_unique<Vaskor::GameTime>();
        game.time->Initialize(&game);
        game.time->currentTry = GameHistory::Entry{"Peter"};
        game.loop = std::make_unique<Vaskor::GameLoop>();
        game.loop->Initialize(&game);
    }
    // Kept out of the constructor because a clock without subscribers resumes nothing, and one
    // test needs exactly that state.
    void Listen() {
        listener = game.time->onGameEvent.Subscribe([this](Event e) { raised.push_back(e); });
    }
    // Screens come first and day-end routines second, whatever the real order between the two was.
    // That is enough here, as each expected list has at most one entry.
    std::vector<std::string> Asked() const {
        std::vector<std::string> all = screens->asked;
        all.insert(all.end(), dayEnd->asked.begin(), dayEnd->asked.end());
        return all;
    }

    TestSupport::LogCapture log;
    Engine::App app;
    Game game;
    Noted* screens = nullptr;
    Noted* dayEnd = nullptr;
    Engine::Subscription listener;
    std::vector<Event> raised;
};

// Four of the events lead to a screen or routine and raise nothing, while OnDayEnded and
// StartNewGame ask for nothing and are raised again for the subscribers to handle.
TEST_F(Resume, EachLastEventResumesWhereTheSaveWasTaken) {
    struct Case {
        Event last;
        std::vector<std::string> asked;
        std::vector<Event> raised;
    };
    const std::vector<Case> cases = {
        {Event::StartWork, {"pause"}, {}},
        {Event::EndWork, {"endDay"}, {}},
        {Event::OnWorkEndMenuShown, {"endDayFromMenu"}, {}},
        {Event::OnSeasonWillEnd, {"endSeasonFromScreens"}, {}},
        {Event::OnDayEnded, {}, {Event::OnDayEnded}},
        {Event::StartNewGame, {}, {Event::StartNewGame}},
    };
    Listen();
    for (const Case& c : cases) {
        // The cases share one game, so what the previous one left behind has to go before the next
        // load.
        screens->asked.clear();
        dayEnd->asked.clear();
        raised.clear();
        game.time->lastTriggeredEvent = c.last;
        game.time->PostGameLoad();
        EXPECT_EQ(Asked(), c.asked) << Vaskor::GameTime::EventName(c.last);
        EXPECT_EQ(raised, c.raised) << Vaskor::GameTime::EventName(c.last);
    }
}

TEST_F(Resume, AWorkingDayResumesBehindThePauseScreenAndThenDeals) {
    Listen();
    game.time->lastTriggeredEvent = Event::StartWork;
    game.time->PostGameLoad();
    // The order matters: the clock is already unpaused when the pause screen opens, but the loop
    // becomes the situation handler only when the callback runs.
    EXPECT_TRUE(screens->clockRunningBehindPause);
    EXPECT_EQ(game.situationHandler, nullptr);

    // Calling an empty std::function throws, so the test stops here if no callback was handed
    // over.
    ASSERT_TRUE(screens->resume);
    screens->resume();
    EXPECT_EQ(game.situationHandler, game.loop.get());
    // The loop tried to deal (this root has no dealer).
    EXPECT_TRUE(log.Contains("[GameLoop] Cannot deal without the dealer and the clock."));
}

TEST_F(Resume, WithoutAPriestTheTitleScreenOpens) {
    Listen();
    // The missing priest outranks the last event: StartWork would otherwise open the pause screen.
    game.time->currentTry.reset();
    game.time->lastTriggeredEvent = Event::StartWork;
    game.time->PostGameLoad();
    EXPECT_EQ(Asked(), std::vector<std::string>{"title"});
    EXPECT_TRUE(game.time->isPaused);
}

TEST_F(Resume, WithoutSubscribersNothingResumes) {
    // With a listener this same event would ask for endDay, so the empty list comes from the
    // missing subscriber alone.
    game.time->lastTriggeredEvent = Event::EndWork;
    game.time->PostGameLoad();
    EXPECT_TRUE(Asked().empty());
    EXPECT_TRUE(log.Contains("[GameTime] Nobody to receive event: EndWork"));
}

TEST_F(Resume, WithoutDayEndRoutinesTheGameSaysSo) {
    Listen();
    game.dayEnd.reset();
    game.time->lastTriggeredEvent = Event::OnWorkEndMenuShown;
    game.time->PostGameLoad();
    EXPECT_TRUE(log.Contains("[GameTime] No end-of-day routines to resume at OnWorkEndMenuShown."));
}

}  // namespace
