// Playing the day loop's interrupts on a root: flushes, events played at
// once, and the kinds that change the game rather than show a screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/GameDecks.h"
#include "core/GameTime.h"
#include "core/LoopInterrupts.h"
#include "core/Presentation.h"
#include "engine/App.h"
#include "support/LogCapture.h"

namespace {

using Vaskor::GameEventInterrupt;
using Vaskor::LoopInterrupts;
using Point = LoopInterrupts::Point;
using Type = ScriptNodes::GameEventNode::Type;

// Notes every screen opened, as "<kind> <key>"; each stays open for two
// frames.
class OpenScreens : public Vaskor::Presentation {
public:
    // The list belongs to the test fixture and is held by reference, so the test can read it
    // although the game owns this object.
    explicit OpenScreens(std::vector<std::string>& opened) : opened_(opened) {}
    IsOpen ShowInfoPopup(const std::string& key) override { return Open("popup " + key); }
    IsOpen ShowLetter(const std::string& header, const std::string& body, const std::string& signature) override {
        return Open("letter " + header + " " + body + " " + signature);
    }

private:
    IsOpen Open(std::string what) {
        opened_.push_back(std::move(what));
        // Answers true twice and false from then on. The count sits behind a shared_ptr, so copies
        // of the returned function count down together.
        return [frames = std::make_shared<int>(2)] { return (*frames)-- > 0; };
    }
    std::vector<std::string>& opened_;
};

GameEventInterrupt Event(Type type, std::string id) {
    GameEventInterrupt gei;
    gei.type = type;
    gei.id = std::move(id);
    return gei;
}

class PlayedInterrupts : public ::testing::Test {
protected:
    PlayedInterrupts() { game.SetPresentation(std::make_unique<OpenScreens>(opened)); }

    // The condition turns true on its call number count + 1: for 5 it sees 4, 3, 2, 1, 0 and then
    // -1. The limit of count + 1 leaves room for that last call.
    bool Frames(int count) {
        int left = count;
        return app.RunUntil([&] { return --left < 0; }, count + 1);
    }

    TestSupport::LogCapture log;
    Engine::App app;
    Vaskor::Game game;
    std::vector<std::string> opened;
    LoopInterrupts queue{&game};
    int callbacks = 0;
    LoopInterrupts::Callback callback = [this] { ++callbacks; };
};

// Covers three rules of a flush: events play one after another, other points are left alone, and
// the callback comes once, after the last screen.
TEST_F(PlayedInterrupts, AFlushPlaysThePointsEventsInTurnThenCallsBack) {
    queue.Schedule(Event(Type::Letter, "letter_mother"), Point::SituationEnd);
    queue.Schedule(Event(Type::Popup, "popup_rain"), Point::SituationEnd);
    queue.Schedule(Event(Type::Popup, "popup_night"), Point::BeforeNightPassing);
    game.Start(queue.Flush(Point::SituationEnd, callback));
    // The first screen opens inside Start, before any frame has run, and the second waits for it
    // to close. A letter's header and signature keys are built from its id.
    EXPECT_EQ(opened, std::vector<std::string>{"letter letter_mother_header letter_mother letter_mother_signature"});
    // Queued while the flush runs: it waits for the next flush.
    queue.Schedule(Event(Type::Popup, "popup_late"), Point::SituationEnd);
    // Ten frames are plenty for two screens of two frames each, so the late popup is missing
    // because it was left in the queue, not for lack of time.
    Frames(10);
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1], "popup popup_rain");
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(queue.PeekRoutineCount(Point::SituationEnd), 1);
    EXPECT_EQ(queue.PeekRoutineCount(Point::BeforeNightPassing), 1);
}

TEST_F(PlayedInterrupts, FlushingAPointNeverUsedCallsBackAtOnce) {
    game.Start(queue.Flush(Point::SeasonTransition, callback));
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(opened.empty());
    // Asking for an unused point must not create an empty entry for it, which would then end up in
    // the save.
    EXPECT_EQ(queue.ToJSON()["routines"].Count(), 0u);
}

TEST_F(PlayedInterrupts, AnEventAtNowHandsBackOnlyOnceItsScreenIsGone) {
    // An event at Now needs no flush: Schedule plays it and takes the callback directly. The
    // screen is open on return, but the callback waits for it to close.
    queue.Schedule(Event(Type::Letter, "letter_bishop"), Point::Now, callback);
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(callbacks, 0);
    Frames(5);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(PlayedInterrupts, AnEventThatTriggersAnEndingShowsItsScreenAndNothingAfterRuns) {
    GameEventInterrupt fire = Event(Type::Popup, "popup_fire");
    // With this flag the flush does not carry on after the screen, so whoever started it must not
    // count on the callback.
    fire.triggersEnding = true;
    fire.endingId = "Fire";
    queue.Schedule(fire, Point::SituationEnd);
    game.Start(queue.Flush(Point::SituationEnd, callback));
    // Far longer than the popup stays open, so a callback that was merely late would have been
    // counted.
    Frames(20);
    EXPECT_EQ(opened, std::vector<std::string>{"popup popup_fire"});
    EXPECT_EQ(callbacks, 0);
}

TEST_F(PlayedInterrupts, AParishUpgradeClosesTheSeasonAndWaitsForGrowth) {
    // Only this test gives the game a clock and decks, because a parish upgrade changes those two
    // instead of opening a screen.
    game.time = std::make_unique<Vaskor::GameTime>();
    game.time->SetPaused(false);
    game.decks = std::make_unique<Vaskor::GameDecks>();
    auto town = std::make_shared<Vaskor::GameDeckDefinition>();
    town->name = "Town";
    game.decks->decks.push_back(town);

    queue.Schedule(Event(Type::ParishUpgrade, "Town"), Point::Now);
    EXPECT_TRUE(game.time->isPaused);
    ASSERT_EQ(game.decks->pendingGrowths.size(), 1u);
    // Compares pointers: the waiting entry is the very deck from the list, found by its name.
    EXPECT_EQ(game.decks->pendingGrowths[0], town);

    // An unknown name is logged and adds nothing, and the growth already waiting is kept.
    queue.Schedule(Event(Type::ParishUpgrade, "Nowhere"), Point::Now);
    EXPECT_EQ(game.decks->pendingGrowths.size(), 1u);
    EXPECT_TRUE(log.Contains("[LoopInterrupts] No deck named \"Nowhere\" to grow the parish with."));
}

}  // namespace
