/*
 * Checks when a loop event is played, when it waits, and what a save keeps of it. Schedule either
 * hands the event straight to the player function or queues it under its loop point, and the
 * callback tells the scheduler that it may go on. The fixture records plays and callbacks; tests
 * that need a fresh or playerless queue build their own. The last tests cover the event's text
 * form, which the save nests as a string.
 */
#include "core/LoopInterrupts.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace {

using Vaskor::GameEventInterrupt;
using Vaskor::LoopInterrupts;
using Point = LoopInterrupts::Point;
using Type = ScriptNodes::GameEventNode::Type;

GameEventInterrupt Event(Type type, std::string id) {
    GameEventInterrupt gei;
    gei.type = type;
    gei.id = std::move(id);
    return gei;
}

class InterruptQueue : public ::testing::Test {
protected:
    // Set in the body, when played is already constructed. The player stores a copy of the event,
    // so a check can read it after Schedule has returned.
    InterruptQueue() {
        queue.player = [this](const GameEventInterrupt& gei) { played.push_back(gei); };
    }

    LoopInterrupts queue{nullptr};
    std::vector<GameEventInterrupt> played;
    int callbacks = 0;
    LoopInterrupts::Callback callback = [this] { ++callbacks; };
};

// Waiting does not hold up the scheduler: the callback runs inside Schedule while the letter stays
// queued and unplayed. The second call shows that the callback may be left out.
TEST_F(InterruptQueue, ALetterWaitsForItsPointAndContinuesAtOnce) {
    queue.Schedule(Event(Type::Letter, "letter_mother"), Point::SituationEnd, callback);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(queue.PeekRoutineCount(Point::SituationEnd), 1);
    EXPECT_EQ(queue.PeekRoutineCount(Point::BeforeDayStart), 0);
    queue.Schedule(Event(Type::Popup, "popup_rain"), Point::SituationEnd);
    EXPECT_EQ(queue.PeekRoutineCount(Point::SituationEnd), 2);
}

// An event plays at once if its point is Now or its type is EndDay or EndGame. Those two types
// hold the callback back, and so does triggersEnding, but only at Now: the Popup with that flag
// waits at BeforeDayStart and calls back once, while at Now it plays and does not call back.
TEST_F(InterruptQueue, TheKindAndPointDecideWhetherItWaitsAndWhetherTheSchedulerGoesOn) {
    const struct {
        Type type;
        Point point;
        bool triggersEnding;
        bool atOnce;
        int callbacks;
    } cases[] = {
        {Type::Letter, Point::SituationEnd, false, false, 1},
        {Type::Popup, Point::BeforeDayStart, true, false, 1},
        {Type::ParishUpgrade, Point::SeasonTransition, false, false, 1},
        {Type::ConfessionChallengeBanner, Point::BeforeNightPassing, false, false, 1},
        {Type::EndDay, Point::SituationEnd, false, true, 0},
        {Type::EndDay, Point::BeforeDayStart, false, true, 0},
        {Type::EndGame, Point::SeasonTransition, false, true, 0},
        {Type::EndGame, Point::BeforeNightPassing, false, true, 0},
        {Type::EndDay, Point::Now, false, true, 0},
        // An event at Now that ends nothing hands back once it has played.
        {Type::Letter, Point::Now, false, true, 1},
        {Type::BurnOnStake, Point::Now, false, true, 1},
        {Type::Popup, Point::Now, true, true, 0},
    };
    for (const auto& c : cases) {
        // Tens give the type and units the point, so a failing row can be found: Letter (1) at
        // SituationEnd (1) traces as 11.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + static_cast<int>(c.point));
        LoopInterrupts fresh(nullptr);
        std::vector<GameEventInterrupt> seen;
        int called = 0;
        fresh.player = [&](const GameEventInterrupt& gei) {
            EXPECT_EQ(called, 0) << "the scheduler went on before the event played";
            seen.push_back(gei);
        };
        GameEventInterrupt gei = Event(c.type, "x");
        gei.triggersEnding = c.triggersEnding;
        fresh.Schedule(gei, c.point, [&] { ++called; });
        EXPECT_EQ(seen.size(), c.atOnce ? 1u : 0u);
        EXPECT_EQ(fresh.PeekRoutineCount(c.point), c.atOnce ? 0 : 1);
        EXPECT_EQ(called, c.callbacks);
    }
}

// EndGame does not wait even at SituationEnd, so it needs a player right away. The fixture's queue
// has one, hence the separate queue here.
TEST_F(InterruptQueue, WithoutAPlayerAnImmediateEventIsDroppedWithAWarning) {
    TestSupport::LogCapture log;
    LoopInterrupts bare(nullptr);
    bare.Schedule(Event(Type::EndGame, "Poverty"), Point::SituationEnd);
    EXPECT_TRUE(log.Contains("[LoopInterrupts] Nothing can play events yet; dropped: "));
}

TEST_F(InterruptQueue, SaveRoundTripKeepsPointsInFirstUseOrder) {
    GameEventInterrupt ending = Event(Type::Popup, "popup_fire");
    ending.triggersEnding = true;
    ending.endingId = "Fire";
    queue.Schedule(Event(Type::Letter, "letter_bishop"), Point::BeforeDayStart);
    queue.Schedule(Event(Type::BurnOnStake, "burn_on_stake"), Point::SituationEnd);
    // Joins the group that BeforeDayStart already has, so the save holds two groups: point 0 with
    // the letter and this popup, then point 1.
    queue.Schedule(ending, Point::BeforeDayStart);

    const Engine::Json json = queue.ToJSON();
    // Types and points are stored as enum numbers, here Letter 1, Popup 3 and BurnOnStake 7, so
    // renumbering either enum would change what existing saves mean.
    EXPECT_EQ(json.ToText(),
              R"({"routines":[)"
              R"({"point":0,"routines":[)"
              R"({"type":"event","object":"{\"type\":1,\"id\":\"letter_bishop\",\"triggersEnding\":false,\"endingId\":\"\"}"},)"
              R"({"type":"event","object":"{\"type\":3,\"id\":\"popup_fire\",\"triggersEnding\":true,\"endingId\":\"Fire\"}"}]},)"
              R"({"point":1,"routines":[)"
              R"({"type":"event","object":"{\"type\":7,\"id\":\"burn_on_stake\",\"triggersEnding\":false,\"endingId\":\"\"}"}]}]})");

    LoopInterrupts loaded(nullptr);
    loaded.Schedule(Event(Type::Letter, "letter_stale"), Point::SeasonTransition);
    loaded.FromJSON(json);  // replaces what was queued, points the save lacks included
    EXPECT_EQ(loaded.PeekRoutineCount(Point::SeasonTransition), 0);
    EXPECT_EQ(loaded.PeekRoutineCount(Point::BeforeDayStart), 2);
    EXPECT_EQ(loaded.PeekRoutineCount(Point::SituationEnd), 1);
    EXPECT_EQ(loaded.ToJSON(), json);
}

// Of the two entries at point 1, the one typed "routine" is skipped and the event stays, giving a
// count of 1. Point 9 is dropped together with its event, and loading still goes on to point 4.
TEST_F(InterruptQueue, UnknownEntriesAndPointsAreLeftOutOnLoad) {
    TestSupport::LogCapture log;
    const auto json = Engine::Json::ParseText(
        R"({"routines":[{"point":1,"routines":[{"type":"routine","object":"x"},)"
        R"({"type":"event","object":"{\"type\":2,\"id\":\"day_end_storm\"}"}]},)"
        R"({"point":9,"routines":[{"type":"event","object":"{}"}]},)"
        R"({"point":4,"routines":[]}]})");
    LoopInterrupts loaded(nullptr);
    loaded.FromJSON(*json.value);
    EXPECT_EQ(loaded.PeekRoutineCount(Point::SituationEnd), 1);
    EXPECT_TRUE(log.Contains("[LoopInterrupts] Unrecognized object when deserializing."));
    EXPECT_TRUE(log.Contains("[LoopInterrupts] Unknown loop point 9"));
    // The used points, even an empty one, are kept in their order.
    const Engine::Json saved = loaded.ToJSON();
    ASSERT_EQ(saved["routines"].Count(), 2u);
    EXPECT_EQ(saved["routines"][0]["point"].AsInt(), 1);
    EXPECT_EQ(saved["routines"][1]["point"].AsInt(), 4);
    EXPECT_EQ(saved["routines"][1]["routines"].Count(), 0u);
}

TEST(GameEventInterruptText, IsTheCompactRecord) {
    GameEventInterrupt gei = Event(Type::ConfessionChallengeBanner, "Wrath Week");
    EXPECT_EQ(gei.ToText(), R"({"type":8,"id":"Wrath Week","triggersEnding":false,"endingId":""})");
    EXPECT_EQ(GameEventInterrupt::FromText(gei.ToText()), gei);
}

// A missing type reads as None and a missing id as empty, without a warning. A type out of range,
// 9 or -1, also becomes None, but the id beside it survives. Text that is not JSON, or not a JSON
// object, gives a default event and is quoted in the warning.
TEST(GameEventInterruptText, ReadingIsForgiving) {
    struct Case {
        const char* text;
        Type type;
        const char* id;
        const char* warning;
    };
    const Case cases[] = {
        {R"({"id":"letter_1"})", Type::None, "letter_1", nullptr},
        {R"({"type":5,"triggersEnding":true})", Type::EndGame, "", nullptr},
        {R"({"type":9,"id":"x"})", Type::None, "x", "[GameEventInterrupt] Unknown event type 9; read as None."},
        {R"({"type":-1})", Type::None, "", "[GameEventInterrupt] Unknown event type -1; read as None."},
        {"not json", Type::None, "", "[GameEventInterrupt] Unreadable event: not json"},
        {"[1,2]", Type::None, "", "[GameEventInterrupt] Unreadable event: [1,2]"},
    };
    for (const Case& c : cases) {
        TestSupport::LogCapture log;
        const GameEventInterrupt gei = GameEventInterrupt::FromText(c.text);
        EXPECT_EQ(gei.type, c.type) << c.text;
        EXPECT_EQ(gei.id, c.id) << c.text;
        if (c.warning) {
            EXPECT_TRUE(log.Contains(c.warning)) << c.text;
        } else {
            EXPECT_EQ(log.Warnings(), 0u) << c.text;
        }
    }
}

}  // namespace
