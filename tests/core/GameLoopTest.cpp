// The day loop in the running game: what follows a resolved situation, the
// interrupts at the end of a situation, the end of a life, and the loop's
// save section.

#include "core/GameLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/GameDecks.h"
#include "core/GameTime.h"
#include "core/PromiseKinds.h"
#include "core/SituationDealer.h"
#include "engine/Json.h"
#include "rules/ConfessionPool.h"
#include "rules/DeadlySinCategory.h"
#include "rules/DeadlySins.h"
#include "rules/EndingManager.h"
#include "support/HeadlessGame.h"
#include "support/LogCapture.h"

namespace {

using TestSupport::HeadlessGame;
using Event = Vaskor::GameTime::Event;
using Point = Vaskor::LoopInterrupts::Point;
using Type = ScriptNodes::GameEventNode::Type;

// The clock's events as they are raised.
struct EventLog {
    // The callback holds the address of this log and a reference to the clock, so the log must
    // stay where it was built. Both vectors grow together: hoursAt[i] is the hour at which
    // events[i] was raised.
    explicit EventLog(Vaskor::GameTime& time)
        : subscription(time.onGameEvent.Subscribe([this, &time](Event event) {
              events.push_back(event);
              hoursAt.push_back(time.hours);
          })) {}
    int Count(Event event) const { return static_cast<int>(std::count(events.begin(), events.end(), event)); }

    std::vector<Event> events;
    std::vector<int> hoursAt;
    // Declared last, so both vectors exist before the callback can fire and outlive the
    // subscription on destruction.
    Engine::Subscription subscription;
};

// A headless game started up and waiting on the first card of the day, a
// plain confession (the tutorial's stories are left out).
struct LoopGame : HeadlessGame {
    // EXPECT is used because the ASSERT macros contain a return statement, which a constructor
    // does not allow. The stories go before the wait, so the first card is not one of theirs.
    LoopGame() {
        EXPECT_TRUE(StartUp());
        WithoutTutorialStories();
        EXPECT_TRUE(WaitForCard());
    }
    bool WaitForCard() { return RunUntil([this] { return card.IsWaiting(); }, 2000); }
    // Compares with the count at the time of the call, so an answer given earlier does not satisfy
    // the wait.
    bool WaitForAnswer() {
        const int before = card.answered;
        return RunUntil([&] { return card.answered > before; }, 2000);
    }
    Vaskor::GameLoop& loop() { return *game.loop; }

    // Members are built before the constructor body runs, so this capture is in place when StartUp
    // logs.
    TestSupport::LogCapture quiet;
};

TEST(GameLoop, AnExhaustedPoolEndsTheSeasonBeforeTheEndOfWork) {
    TestSupport::LogCapture log;
    LoopGame headless;
    Vaskor::Game& game = headless.game;
    EventLog clock(*game.time);
    // With the pool cut down and the queue emptied, the person already at the card is the last of
    // the season.
    game.decks->confessions->OverrideOccurences(1);
    game.situations->situationBuffer().Reset();
    const int dealt = headless.confessionary.broughtIn;

    ASSERT_TRUE(headless.RunDay(2000));
    ASSERT_EQ(clock.Count(Event::OnSeasonWillEnd), 1);
    const auto seasonEnd = std::find(clock.events.begin(), clock.events.end(), Event::OnSeasonWillEnd);
    // The position of the event in events is also its position in hoursAt, which gives the hour at
    // which the season ended.
    EXPECT_LT(clock.hoursAt[static_cast<std::size_t>(seasonEnd - clock.events.begin())], 14);
    // A season that ends by an empty pool skips the ordinary close of the day, so neither of these
    // two events is raised.
    EXPECT_EQ(clock.Count(Event::EndWork), 0);
    EXPECT_EQ(clock.Count(Event::OnDayEnded), 0);
    EXPECT_EQ(clock.Count(Event::OnSeasonWillStart), 1);
    EXPECT_EQ(game.time->season, 1);
    EXPECT_EQ(game.time->day, 1);
    EXPECT_FALSE(game.decks->confessions->IsCompleted());  // refilled for the new season
    EXPECT_EQ(headless.confessionary.broughtIn, dealt + 1);  // the new season's first person only
    // The streamed message is evaluated when the check fails, so [0] is not reached on an empty
    // list.
    EXPECT_TRUE(HeadlessGame::UnexpectedWarnings(log).empty()) << HeadlessGame::UnexpectedWarnings(log)[0];
}

TEST(GameLoop, SituationEndInterruptsPlayOnceThePersonHasLeft) {
    LoopGame headless;
    Vaskor::Game& game = headless.game;
    // Plays nothing; records whether the confessionary was empty when it did.
    std::vector<bool> confessionaryEmpty;
    // Takes the place of the real player and returns at once. What it reads from the confessionary
    // is therefore the state at the moment the loop hands over an interrupt.
    auto record = [&game, &confessionaryEmpty](const Vaskor::GameEventInterrupt&) {
        confessionaryEmpty.push_back(game.confessionary->current() == nullptr);
    };
    headless.loop().interrupts.player = record;

    // None queued: the person stays until the next one is brought in.
    ASSERT_TRUE(headless.WaitForAnswer());
    EXPECT_TRUE(confessionaryEmpty.empty());
    EXPECT_NE(game.confessionary->current(), nullptr);
    // The next card must be waiting before the letter is scheduled, so that the letter belongs to
    // the end of this new situation and not of the one just answered.
    ASSERT_TRUE(headless.WaitForCard());

    Vaskor::GameEventInterrupt letter;
    letter.type = Type::Letter;
    letter.id = "letter_key";
    headless.loop().interrupts.Schedule(letter, Point::SituationEnd);
    const int dealt = headless.confessionary.broughtIn;
    ASSERT_TRUE(headless.WaitForAnswer());
    // The answer alone does not play the interrupt. The loop first lets the person go, which takes
    // further frames, and brings in nobody meanwhile.
    EXPECT_TRUE(confessionaryEmpty.empty());  // the person is still leaving
    EXPECT_EQ(headless.confessionary.broughtIn, dealt);
    ASSERT_TRUE(headless.RunUntil([&] { return !confessionaryEmpty.empty(); }, 600));
    // One element means the letter played once, and true means the confessionary was already
    // empty.
    EXPECT_EQ(confessionaryEmpty, std::vector<bool>{true});
    EXPECT_EQ(headless.loop().interrupts.PeekRoutineCount(Point::SituationEnd), 0);
    EXPECT_EQ(headless.confessionary.broughtIn, dealt + 1);  // then the next one comes
}

TEST(GameLoop, AnInterruptThatEndsTheLifeStopsTheFollowUp) {
    LoopGame headless;
    Vaskor::Game& game = headless.game;
    Vaskor::GameEventInterrupt popup;
    popup.type = Type::Popup;
    popup.id = "popup_debts";
    // These two fields make the interrupt itself end the life when it plays; it is scheduled like
    // any other.
    popup.triggersEnding = true;
    popup.endingId = "Poverty";
    headless.loop().interrupts.Schedule(popup, Point::SituationEnd);
    const std::string priest = game.time->currentTry->name;
    const int dealt = headless.confessionary.broughtIn;

    ASSERT_TRUE(headless.WaitForAnswer());
    ASSERT_TRUE(headless.RunUntil([&] { return !headless.PriestAlive(); }, 600));
    // After an ordinary interrupt the loop would bring in the next person. Here the count must
    // stand still, because there is no priest left to hear one.
    EXPECT_EQ(headless.confessionary.broughtIn, dealt);
    EXPECT_EQ(game.time->history.entries.back().endingID, "Poverty");
    // The ending screen resets the game; the title screen starts the next priest.
    ASSERT_TRUE(headless.RunUntil([&] { return headless.PriestAlive(); }, 600));
    EXPECT_EQ(headless.screens->occurred, std::vector<std::string>{"Poverty"});
    EXPECT_EQ(game.endings->Find("Poverty")->timesOccured, 1);  // booked in the endings table
    EXPECT_EQ(headless.screens->titleScreens, 1);
    // Nothing queued for the dead priest may reach the next one.
    EXPECT_EQ(game.loop->interrupts.PeekRoutineCount(Point::SituationEnd), 0);
    EXPECT_TRUE(headless.RunDay(2 * headless.FramesPerWorkday()));
    // The one extra arrival belongs to the new priest's first day, so none slipped in between the
    // death and the reset.
    EXPECT_EQ(headless.confessionary.broughtIn, dealt + 1);
}

TEST(GameLoop, AMeterAtItsLimitEndsTheLifeAndTheNextPriestPlays) {
    TestSupport::LogCapture log;
    LoopGame headless;
    Vaskor::Game& game = headless.game;
    DeadlySinCategory* boast = game.sins->GetCategoryByType(Vaskor::DeadlySin::Boast);
    // Pushes the meter to its limit by hand; the loop acts on it when the next situation is
    // answered, not at this call.
    boast->Set(1000);
    const int dealt = headless.confessionary.broughtIn;

    ASSERT_TRUE(headless.WaitForAnswer());
    // The priest is already dead by the time the answer is counted, whereas a scheduled interrupt
    // waits until the person has left.
    EXPECT_FALSE(headless.PriestAlive());
    EXPECT_EQ(headless.loop().lastEndingCategory, boast);
    // The first workday is the one start-up began, so a count of 2 means that the next priest's
    // day has started.
    ASSERT_TRUE(headless.RunUntil([&] { return headless.workdays == 2; }, 600));
    EXPECT_EQ(headless.screens->occurred, std::vector<std::string>{boast->endingSin});
    EXPECT_EQ(game.time->history.entries.size(), 1u);
    // The next priest begins with the meter at 50 and not at the limit that ended the life before.
    EXPECT_EQ(game.sins->GetCategoryByType(Vaskor::DeadlySin::Boast)->value(), 50);
    EXPECT_EQ(headless.confessionary.broughtIn, dealt + 1);
    EXPECT_TRUE(HeadlessGame::UnexpectedWarnings(log).empty()) << HeadlessGame::UnexpectedWarnings(log)[0];
}

TEST(GameLoop, AnUnknownEndingGoesBackToTheTitleScreen) {
    TestSupport::LogCapture log;
    LoopGame headless;
    Vaskor::Game& game = headless.game;
    // An id missing from the endings table still ends the life. The loop logs it, shows no ending
    // screen and goes directly to the title screen, from which the next priest starts.
    game.loop->EndGame("The Missing Page", nullptr);
    EXPECT_TRUE(log.Contains("[GameLoop] The endings table has no ending The Missing Page"));
    EXPECT_FALSE(headless.PriestAlive());
    EXPECT_EQ(headless.screens->endingScreens, 0);

    ASSERT_TRUE(headless.RunUntil([&] { return headless.PriestAlive(); }, 60));
    EXPECT_EQ(headless.screens->titleScreens, 1);
    EXPECT_TRUE(headless.screens->occurred.empty());
    EXPECT_TRUE(headless.RunUntil([&] { return headless.card.IsWaiting(); }, 600));
}

TEST(GameLoop, ASecondEndingWithNoPriestAliveDoesNothing) {
    LoopGame headless;
    Vaskor::Game& game = headless.game;
    game.loop->EndGame("Poverty", nullptr);
    // The first call closed the current life, so this one finds no priest and must change nothing:
    // the count, the last id and the single history entry all stay with "Poverty".
    game.loop->EndGame("Starved", nullptr);
    EXPECT_EQ(game.loop->endGameCount, 1);
    EXPECT_EQ(game.loop->lastEndingId, "Poverty");
    ASSERT_EQ(game.time->history.entries.size(), 1u);
    EXPECT_EQ(game.time->history.entries[0].endingID, "Poverty");
    ASSERT_TRUE(headless.RunUntil([&] { return headless.PriestAlive(); }, 600));
    // One ending screen and one title screen show that the second call did not start a sequence of
    // its own.
    EXPECT_EQ(headless.screens->endingScreens, 1);
    EXPECT_EQ(headless.screens->titleScreens, 1);
}

TEST(GameLoop, NothingToDealEndsTheDay) {
    TestSupport::LogCapture log;
    LoopGame headless;
    Vaskor::Game& game = headless.game;
    // A bucket without entries and an empty queue: nothing can come next.
    game.situations->bucket() = Vaskor::SituationDealer::Bucket();
    game.situations->situationBuffer().Reset();
    EventLog clock(*game.time);

    ASSERT_TRUE(headless.RunDay(600));
    EXPECT_TRUE(log.Contains("[GameLoop] The dealer has nobody to send in; the day ends here."));
    // Unlike an exhausted pool, an empty dealer closes the day the ordinary way: work ends, the
    // day ends and the clock moves on to day 2.
    EXPECT_EQ(clock.Count(Event::EndWork), 1);
    EXPECT_EQ(clock.Count(Event::OnDayEnded), 1);
    EXPECT_EQ(game.time->day, 2);
}

TEST(GameLoop, DueEndOfDayPromisesPlayOneAfterAnotherBeforeTheNight) {
    LoopGame headless;
    Vaskor::Game& game = headless.game;
    // Two promises are needed to show that the loop comes back for the second once the first is
    // resolved.
    for (int promise = 0; promise < 2; ++promise) {
        auto villager = std::make_shared<Vaskor::SituationID>();
        villager->type = Vaskor::ISituation::Type::Random;
        game.situations->promises().AddPromise(std::make_shared<Vaskor::DayEndPromise>(villager, 0, 10));
    }
    EventLog clock(*game.time);
    // Stays at -1 if the night never comes, so the comparison with dealt + 2 fails in that case as
    // well.
    int dealtBeforeNight = -1;
    Engine::Subscription night = game.time->onGameEvent.Subscribe([&](Event event) {
        if (event == Event::OnDayEnded) dealtBeforeNight = headless.confessionary.broughtIn;
    });
    game.time->JumpToEndOfWork();
    // Read after the jump to the end of work, so what is added from here on is the promised
    // villagers.
    const int dealt = headless.confessionary.broughtIn;

    ASSERT_TRUE(headless.RunDay(2000));
    EXPECT_EQ(dealtBeforeNight, dealt + 2);
    EXPECT_FALSE(game.situations->promises().HasEndOfDayPromise());
    // Once the promises are played, situations must be handled by the loop again, or the next
    // day's answers would go elsewhere.
    EXPECT_EQ(game.situationHandler, game.loop.get());
}

TEST(GameLoop, SavedSectionHoldsTheInterruptsAndReplacesThemOnLoad) {
    LoopGame headless;
    Vaskor::GameEventInterrupt letter;
    letter.type = Type::Letter;
    letter.id = "wife_letter";
    headless.loop().interrupts.Schedule(letter, Point::BeforeDayStart);
    const Engine::Json saved = headless.loop().ToJSON();
    // The section has a single key, "interrupts", holding exactly what the interrupt queue writes
    // for itself.
    ASSERT_EQ(saved.Count(), 1u);
    EXPECT_EQ(saved["interrupts"], headless.loop().interrupts.ToJSON());

    headless.loop().FromJSON(saved);
    // Loading twice tells replacing from appending: if each load appended, the count below would
    // be 1 + 1 + 1 = 3.
    headless.loop().FromJSON(saved);
    EXPECT_EQ(headless.loop().interrupts.PeekRoutineCount(Point::BeforeDayStart), 1);
    EXPECT_EQ(headless.loop().ToJSON(), saved);
}

}  // namespace
