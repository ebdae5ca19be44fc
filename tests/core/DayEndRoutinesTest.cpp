#include "core/DayEndRoutines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/GameDecks.h"
#include "core/GameEventInterrupt.h"
#include "core/GameLoop.h"
#include "core/GameTime.h"
#include "core/IEndingScreens.h"
#include "foundation/UIModalStack.h"
#include "rules/Family.h"
#include "support/HeadlessGame.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using TestSupport::HeadlessGame;
using Event = Vaskor::GameTime::Event;

// What the end-of-day screens were asked for, in order, with what the
// confessionary and the card looked like at the time.
struct ScreenLog {
    std::vector<std::string> steps;
    bool holdMenu = false;                // the menu stays open for ever
    std::function<void()> onSeasonPages;  // runs while the season pages are up
    bool growthPendingAtPages = false;
};

class RecordingScreens : public Vaskor::DayEndScreens {
public:
    RecordingScreens(ScreenLog& log, HeadlessGame& headless) : log_(log), headless_(headless) {}

    Engine::Routine WaitForGauges(Vaskor::Game& /*game*/) override {
        log_.steps.push_back("gauges");
        return {};
    }
    Engine::Routine ShowDayEndMenu(Vaskor::Game& game, bool doEnterAnim) override {
        const bool empty = !headless_.confessionary.current() && !headless_.card.IsWaiting();
        log_.steps.push_back(std::string(doEnterAnim ? "menu" : "menu at once") + (empty ? "" : " with a person"));
        if (log_.holdMenu) return Hold(game);
        return DayEndScreens::ShowDayEndMenu(game, doEnterAnim);
    }
    Engine::Routine ShowSeasonEnd(Vaskor::Game& game, Vaskor::DeckPtr upgrade, bool doInitialAnim) override {
        const bool empty = !headless_.confessionary.current() && !headless_.card.IsWaiting();
        log_.steps.push_back(std::string("pages ") + (upgrade ? upgrade->name : "without growth") +
                             (doInitialAnim ? "" : " at once") + (empty ? "" : " with a person"));
        const auto& pending = game.decks->pendingGrowths;
        log_.growthPendingAtPages = upgrade && std::find(pending.begin(), pending.end(), upgrade) != pending.end();
        if (log_.onSeasonPages) log_.onSeasonPages();
        return {};
    }

private:
    static Engine::Routine Hold(Vaskor::Game& game) {
        game.time->OnDayEndedShown();
        auto never = [] { return false; };
        co_await Engine::WaitUntil(never);
    }

    ScreenLog& log_;
    HeadlessGame& headless_;
};

// A headless game with recording end-of-day screens, started and waiting on
// the first card of its first working day (a plain confession: the
// tutorial's stories are left out).
struct RecordedGame : HeadlessGame {
    explicit RecordedGame(const std::filesystem::path& folder = {}) : HeadlessGame({}, folder) {
        game.dayEnd = std::make_unique<Vaskor::DayEndRoutines>(std::make_unique<RecordingScreens>(screenLog, *this));
    }
    // Starts up a new game and waits for its first card.
    bool StartFirstDay() {
        if (!StartUp()) return false;
        WithoutTutorialStories();
        Listen();
        return RunUntil([this] { return card.IsWaiting(); }, 2000);
    }
    void Listen() {
        clock = game.time->onGameEvent.Subscribe([this](Event event) { events.push_back(event); });
    }
    Vaskor::DayEndRoutines& routines() { return static_cast<Vaskor::DayEndRoutines&>(*game.dayEnd); }
    int Count(Event event) const { return static_cast<int>(std::count(events.begin(), events.end(), event)); }
    // The season's end as the day loop starts it.
    void StartSeasonEnd() {
        game.time->OnSeasonWillEnd();
        game.time->SetPaused(true);
        game.Start(game.dayEnd->EndSeason(game));
    }

    TestSupport::LogCapture quiet;
    ScreenLog screenLog;
    std::vector<Event> events;
    Engine::Subscription clock;
};

// At the end of its first working day's first card.
struct EveningGame : RecordedGame {
    EveningGame() {
        EXPECT_TRUE(StartFirstDay());
        game.time->JumpToEndOfWork();
    }
};

// Counts as an open modal window while it lives.
struct OpenWindow : Imbrel::IModalWindow {};

TEST(DayEndRoutines, ASecondStartWhileOneRunsIsRefused) {
    TestSupport::LogCapture log;
    EveningGame headless;
    Vaskor::Game& game = headless.game;
    ASSERT_TRUE(headless.RunUntil([&] { return headless.routines().IsDayEndRunning(); }, 600));
    game.Start(game.dayEnd->EndDay(game));
    EXPECT_TRUE(log.Contains("[EndDayRoutine] Was marked as already running..."));

    ASSERT_TRUE(headless.RunDay(600));
    EXPECT_FALSE(headless.routines().IsDayEndRunning());
    EXPECT_EQ(headless.Count(Event::OnWorkEndMenuShown), 1);
    EXPECT_EQ(headless.Count(Event::OnDayEnded), 1);
    EXPECT_EQ(game.time->day, 2);
}

TEST(DayEndRoutines, ARunStoppedFromOutsideIsNoLongerRunning) {
    EveningGame headless;
    Vaskor::Game& game = headless.game;
    ASSERT_TRUE(headless.RunUntil([&] { return headless.routines().IsDayEndRunning(); }, 600));
    game.StopAll();
    EXPECT_FALSE(headless.routines().IsDayEndRunning());

    game.Start(game.dayEnd->EndDay(game));
    ASSERT_TRUE(headless.RunDay(600));
    EXPECT_EQ(game.time->day, 2);
}

TEST(DayEndRoutines, APriestWhoDiesInTheNightGetsNoNextMorning) {
    EveningGame headless;
    Vaskor::Game& game = headless.game;
    Vaskor::FamilyMember& self = *game.family->GetMember(Vaskor::Family::MemberID::Self);
    self.hasAllowance = false;
    self.neglectPoints = 3;  // the night brings the fourth point, which kills

    ASSERT_TRUE(headless.RunUntil([&] { return !headless.PriestAlive(); }, 1200));
    headless.app.RunFrames(30);  // the ending screen is still on
    EXPECT_EQ(game.time->history.entries.back().endingID, self.criticalEffectEnding);
    EXPECT_EQ(headless.Count(Event::OnDayWillEnd), 0);
    EXPECT_EQ(game.time->day, 1);
    EXPECT_TRUE(game.time->isPaused);
    EXPECT_FALSE(headless.routines().IsDayEndRunning());

    // The next priest's first day ends as any other (with the tutorial's
    // stories at its end, as the first priest's would have).
    ASSERT_TRUE(headless.RunUntil([&] { return headless.workdays == 2; }, 600));
    game.time->JumpToEndOfWork();
    ASSERT_TRUE(headless.RunDay(2 * headless.FramesPerWorkday()));
    EXPECT_EQ(headless.Count(Event::OnDayEnded), 1);
    EXPECT_EQ(game.time->day, 2);
}

// The day ends (as a day-ending popup ends it) while a card waits for its
// answer: the card is interrupted and the unanswered situation dropped as
// the person is sent away, before the gauges and the menu; the night's
// interrupts play after the menu; the dropped card never answers.
TEST(DayEndRoutines, AnUnansweredPersonIsSentAwayBeforeTheMenu) {
    RecordedGame headless;
    ASSERT_TRUE(headless.StartFirstDay());
    Vaskor::Game& game = headless.game;
    std::vector<std::string>& steps = headless.screenLog.steps;
    game.loop->interrupts.player = [&](const Vaskor::GameEventInterrupt&) { steps.push_back("night interrupt"); };
    Vaskor::GameEventInterrupt popup;
    popup.type = ScriptNodes::GameEventNode::Type::Popup;
    popup.id = "night_popup";
    game.loop->interrupts.Schedule(popup, Vaskor::LoopInterrupts::Point::BeforeNightPassing);
    const int resolved = headless.situations;

    game.time->JumpToEndOfWork();
    game.Start(game.dayEnd->EndDay(game));
    EXPECT_FALSE(headless.card.IsWaiting());
    EXPECT_FALSE(game.loop->GetActive());

    ASSERT_TRUE(headless.RunDay(600));
    EXPECT_EQ(steps, (std::vector<std::string>{"gauges", "menu", "night interrupt"}));
    EXPECT_EQ(headless.situations, resolved);
    EXPECT_EQ(headless.Count(Event::OnDayEnded), 1);
    EXPECT_EQ(game.time->day, 2);
}

TEST(DayEndRoutines, TheEveningWaitsUntilNoModalWindowIsOpen) {
    auto window = std::make_unique<OpenWindow>();
    EveningGame headless;
    ASSERT_TRUE(headless.RunUntil([&] { return headless.routines().IsDayEndRunning(); }, 600));
    headless.app.RunFrames(120);
    EXPECT_TRUE(headless.screenLog.steps.empty());
    EXPECT_TRUE(headless.confessionary.current());

    window.reset();
    ASSERT_TRUE(headless.RunDay(600));
    EXPECT_EQ(headless.screenLog.steps, (std::vector<std::string>{"gauges", "menu"}));
}

// A save taken while the menu was shown resumes at the menu, without its
// fade-in, and the night then passes.
TEST(DayEndRoutines, ASaveTakenAtTheMenuResumesThere) {
    TestSupport::TempFolder folder;
    {
        RecordedGame first(folder.Path());
        ASSERT_TRUE(first.StartFirstDay());
        first.screenLog.holdMenu = true;
        first.game.time->JumpToEndOfWork();
        ASSERT_TRUE(first.RunUntil([&] { return first.screenLog.steps.size() == 2; }, 1200));
    }
    RecordedGame resumed(folder.Path());
    ASSERT_TRUE(resumed.StartUp());
    ASSERT_TRUE(resumed.RunUntil([&] { return resumed.workdays == 1; }, 600));
    EXPECT_EQ(resumed.screenLog.steps, std::vector<std::string>{"menu at once"});
    EXPECT_EQ(resumed.game.time->day, 2);
}

// The season's end with and without a pending parish growth: the person is
// sent away before the pages; the growth is shown first and stays pending
// until its page has been shown.
TEST(DayEndRoutines, TheSeasonPagesShowTheFirstPendingGrowth) {
    for (const bool growth : {true, false}) {
        SCOPED_TRACE(growth ? "with a growth" : "without one");
        RecordedGame headless;
        ASSERT_TRUE(headless.StartFirstDay());
        Vaskor::Game& game = headless.game;
        const Vaskor::DeckPtr deck = game.decks->decks.back();
        if (growth) game.decks->pendingGrowths = {deck, game.decks->decks.front()};

        headless.StartSeasonEnd();
        ASSERT_TRUE(headless.RunDay(600));
        const std::string pages = growth ? "pages " + deck->name : "pages without growth";
        EXPECT_EQ(headless.screenLog.steps, (std::vector<std::string>{"gauges", pages}));
        EXPECT_EQ(headless.screenLog.growthPendingAtPages, growth);
        EXPECT_EQ(game.decks->pendingGrowths.size(), growth ? 1u : 0u);
        EXPECT_EQ(game.time->season, 1);
        EXPECT_FALSE(headless.routines().IsSeasonEndRunning());
    }
}

// A game saved during the season pages still has its growth pending, and
// shows it when it resumes there.
TEST(DayEndRoutines, ResumingAtTheSeasonPagesShowsThePendingGrowth) {
    RecordedGame headless;
    ASSERT_TRUE(headless.StartFirstDay());
    Vaskor::Game& game = headless.game;
    const Vaskor::DeckPtr deck = game.decks->decks.back();
    game.decks->pendingGrowths = {deck};
    headless.card.Reset();
    game.time->SetPaused(true);

    game.Start(game.dayEnd->EndSeasonFromScreens(game));
    EXPECT_EQ(headless.screenLog.steps, std::vector<std::string>{"pages " + deck->name + " at once with a person"});
    EXPECT_TRUE(game.decks->pendingGrowths.empty());
    EXPECT_EQ(game.time->season, 1);
}

// An ending while the season pages are up (no ending screen to reset the
// game): the season does not advance, the clock stays paused and the run is
// over.
TEST(DayEndRoutines, AnEndingDuringTheSeasonPagesKeepsTheSeason) {
    RecordedGame headless;
    ASSERT_TRUE(headless.StartFirstDay());
    Vaskor::Game& game = headless.game;
    Vaskor::EndingScreensHost::Set(nullptr);
    headless.screenLog.onSeasonPages = [&] { game.loop->EndGame("Poverty", nullptr); };

    headless.StartSeasonEnd();
    ASSERT_TRUE(headless.RunUntil([&] { return !headless.PriestAlive(); }, 600));
    headless.app.RunFrames(30);
    EXPECT_EQ(game.time->season, 0);
    EXPECT_TRUE(game.time->isPaused);
    EXPECT_FALSE(headless.routines().IsSeasonEndRunning());
    EXPECT_EQ(headless.Count(Event::OnSeasonWillStart), 0);
}

}  // namespace
