/*
 * Follows a quest line from its JSON text through discovery, completion and claiming to its end,
 * and through reset, saving and loading. The line is read, bound to a host and initialized, in
 * that order; after that the tests drive it by setting quest states. Claiming a quest fires its
 * triggers, which reach the host as deck events, and moves the cursor to the next quest. The later
 * tests feed it wrong links, a bad saved state and a line without a start.
 */
#include "story/QuestGraph.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "story/IYarrikContext.h"
#include "story/QuestNodes.h"
#include "story/StoryNodeTypes.h"
#include "support/LogCapture.h"

namespace {

using TestSupport::LogCapture;

using QuestNodes::QuestNode;
using State = QuestNodes::QuestNode::State;

// Records the decks a quest line asks to unlock.
class DeckHost : public Yarrik::IYarrikContext {
public:
    bool OnEvent(Yarrik::IYarrikEvent& event) override {
        // Other events pass without being recorded, and each one is reported as consumed.
        if (auto* deck = dynamic_cast<QuestNodes::DeckEvent*>(&event)) unlocked.push_back(deck->name);
        return true;
    }
    std::vector<std::string> unlocked;
};

// start -> Q1 -> Q2 -> end; Q1 unlocks "Church" when claimed and Q2
// requires Q1 (a quest can be another's requirement).
constexpr const char* kLine = R"({"nodes": [
    {"type":"QuestLineStartNode", "links":{"start":[1]}},
    {"type":"QuestNode", "title":"First", "description":"Hear five confessions",
     "triggers":[{"portName":"unlock"}], "links":{"exit":[2], "unlock":[4]}},
    {"type":"QuestNode", "title":"Second", "requirements":[{"portName":"first"}],
     "links":{"exit":[3], "first":[1]}},
    {"type":"QuestLineEndNode"},
    {"type":"DeckTrigger", "deckName":"Church"}
]})";

// Builds the line above, ready to play, or returns null when it cannot be read, so callers assert
// on the result first.
std::shared_ptr<Yarrik::QuestGraph> MakeLine(DeckHost& host, State firstState = State::Undiscovered) {
    auto line = Yarrik::QuestGraph::Read(kLine, "Hamlet.json", "Hamlet", Yarrik::StoryNodeTypes());
    if (!line) return nullptr;
    // Written straight to the field, since SetState would refuse a jump from Undiscovered to
    // Claimed. It has to happen before Initialize, which picks the cursor's place by the states it
    // finds.
    dynamic_cast<QuestNode&>(*line->NodeAt(1)).state = firstState;
    line->Bind(&host);
    line->Initialize();
    return line;
}

QuestNode& Quest(const Yarrik::QuestGraph& line, int index) { return dynamic_cast<QuestNode&>(*line.NodeAt(index)); }

// With the first quest already claimed, the walk passes node 1 and stops at node 2. The quest it
// stops at becomes Discovered, whichever that is.
TEST(QuestGraphTest, InitializeWalksToTheFirstQuestNotClaimedAndDiscoversIt) {
    const struct {
        const char* name;
        State first;
        int cursor;
    } cases[] = {
        {"fresh line", State::Undiscovered, 1},
        {"first claimed", State::Claimed, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DeckHost host;
        auto line = MakeLine(host, c.first);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->current(), line->NodeAt(c.cursor));
        EXPECT_EQ(Quest(*line, c.cursor).state, State::Discovered);
        EXPECT_EQ(line->GetQuest(), &Quest(*line, c.cursor));
    }
}

TEST(QuestGraphTest, ClaimingRunsTheTriggersAndMovesToTheNextQuest) {
    DeckHost host;
    auto line = MakeLine(host);
    ASSERT_TRUE(line);
    QuestNode& first = Quest(*line, 1);
    QuestNode& second = Quest(*line, 2);

    // A quest can be claimed from Completed but not from Discovered, so both steps are needed. The
    // claim then follows the "unlock" link to node 4, which asks for Church, and the exit to the
    // second quest.
    first.SetState(State::Completed);
    first.SetState(State::Claimed);
    EXPECT_EQ(first.state, State::Claimed);
    EXPECT_EQ(host.unlocked, (std::vector<std::string>{"Church"}));
    EXPECT_EQ(line->GetQuest(), &second);
    EXPECT_EQ(second.state, State::Discovered);
    // The second quest's requirement is the first quest itself, now claimed.
    EXPECT_TRUE(second.AreRequirementsMet());

    second.SetState(State::Completed);
    second.SetState(State::Claimed);
    // The cursor rests on the end node, which is no quest, so GetQuest has nothing to return.
    EXPECT_EQ(line->current(), line->NodeAt(3));
    EXPECT_EQ(line->GetQuest(), nullptr);
}

TEST(QuestGraphTest, CheatModeClaimsWithoutTheTriggers) {
    DeckHost host;
    auto line = MakeLine(host);
    ASSERT_TRUE(line);
    QuestNode& first = Quest(*line, 1);
    // Set before the claim, because the claim is what fires the triggers. The cursor still moves
    // on as usual.
    first.cheatMode = true;
    first.SetState(State::Completed);
    first.SetState(State::Claimed);
    EXPECT_TRUE(host.unlocked.empty());
    EXPECT_EQ(line->GetQuest(), &Quest(*line, 2));
}

// A state moves one step at a time. Setting the same state again is accepted silently; skipping a
// step or going back leaves the state as it was and logs a warning, so Discovered to Claimed stays
// Discovered.
TEST(QuestGraphTest, StatesMoveOnlyForward) {
    const struct {
        State from;
        State to;
        State after;
        bool warns;
    } cases[] = {
        {State::Undiscovered, State::Discovered, State::Discovered, false},
        {State::Discovered, State::Completed, State::Completed, false},
        {State::Discovered, State::Discovered, State::Discovered, false},
        {State::Discovered, State::Claimed, State::Discovered, true},
        {State::Undiscovered, State::Completed, State::Undiscovered, true},
        {State::Completed, State::Discovered, State::Completed, true},
        {State::Claimed, State::Undiscovered, State::Claimed, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(QuestNode::StateName(c.from)) + " to " + QuestNode::StateName(c.to));
        DeckHost host;
        auto line = MakeLine(host);
        ASSERT_TRUE(line);
        QuestNode& first = Quest(*line, 1);
        // MakeLine leaves this quest Discovered; writing the field directly gives each row its own
        // starting point without passing through SetState.
        first.state = c.from;
        LogCapture log;
        first.SetState(c.to);
        EXPECT_EQ(first.state, c.after);
        // Compares against the expected flag, so an allowed move must also leave this message out
        // of the log.
        EXPECT_EQ(log.Contains(std::string("[QuestNode] Unhandled ") + QuestNode::StateName(c.from) + " to " +
                               QuestNode::StateName(c.to) + " transition."),
                  c.warns);
    }
}

TEST(QuestGraphTest, ResetReturnsEveryQuestToUndiscoveredAndTheCursorToTheStart) {
    DeckHost host;
    // Starting from a claimed first quest puts the cursor on the second one, now Discovered, so
    // the reset has both states and the cursor to undo.
    auto line = MakeLine(host, State::Claimed);
    ASSERT_TRUE(line);
    line->Reset();
    EXPECT_EQ(Quest(*line, 1).state, State::Undiscovered);
    EXPECT_EQ(Quest(*line, 2).state, State::Undiscovered);
    EXPECT_EQ(line->current(), line->start);
    // This call changes the line: from the start node it walks to the first quest and discovers
    // it. The checks for Undiscovered and for the cursor therefore have to come before it.
    EXPECT_EQ(line->GetQuest(), &Quest(*line, 1));
    EXPECT_EQ(Quest(*line, 1).state, State::Discovered);
}

TEST(QuestGraphTest, TheRecordRestoresStatesAndCursor) {
    DeckHost host;
    auto line = MakeLine(host);
    ASSERT_TRUE(line);
    Quest(*line, 1).SetState(State::Completed);
    Quest(*line, 1).SetState(State::Claimed);
    const Engine::Json record = line->ToJSON();

    DeckHost other;
    // The receiving line stands at its first quest, so the states and cursor checked below can
    // come only from the record.
    auto restored = MakeLine(other);
    ASSERT_TRUE(restored);
    restored->FromJSON(record);
    EXPECT_EQ(Quest(*restored, 1).state, State::Claimed);
    EXPECT_EQ(Quest(*restored, 2).state, State::Discovered);
    EXPECT_EQ(restored->GetQuest(), &Quest(*restored, 2));
    // Saving the restored line again must give the same record, so nothing saved is lost or
    // altered by loading.
    EXPECT_EQ(restored->ToJSON(), record);
}

TEST(QuestGraphTest, ASavedStateOutOfRangeReadsAsUndiscovered) {
    DeckHost host;
    auto line = MakeLine(host);
    ASSERT_TRUE(line);
    LogCapture log;
    Engine::Json record = Engine::Json::MakeObject();
    record.Set("state", 9);
    // The quest was Discovered until now. Reading Undiscovered afterwards shows that the bad value
    // resets the state instead of leaving it untouched.
    Quest(*line, 1).FromJSON(record);
    EXPECT_EQ(Quest(*line, 1).state, State::Undiscovered);
    EXPECT_TRUE(log.Contains("[QuestNode] Saved state 9"));
}

TEST(QuestGraphTest, WronglyLinkedEntriesAreSkippedWithAWarning) {
    // The requirement "none" has no link, while "start" and the trigger both lead to the end node,
    // which is neither a requirement nor a trigger.
    auto line = Yarrik::QuestGraph::Read(R"({"nodes": [
        {"type":"QuestLineStartNode", "links":{"start":[1]}},
        {"type":"QuestNode", "requirements":[{"portName":"none"}, {"portName":"start"}],
         "triggers":[{"portName":"notTrigger"}], "links":{"start":[2], "notTrigger":[2], "exit":[2]}},
        {"type":"QuestLineEndNode"}
    ]})",
                                         "Odd.json", "Odd", Yarrik::StoryNodeTypes());
    ASSERT_TRUE(line);
    DeckHost host;
    line->Bind(&host);
    line->Initialize();
    QuestNode& quest = Quest(*line, 1);
    LogCapture log;
    // Entries that lead to no usable requirement are passed over, so they cannot block the quest.
    EXPECT_TRUE(quest.AreRequirementsMet());
    EXPECT_EQ(quest.GetRequirement(0), nullptr);
    // Index 5 lies past the two requirements and gives null, just like the unlinked one at index
    // 0.
    EXPECT_EQ(quest.GetRequirement(5), nullptr);
    EXPECT_TRUE(log.Contains("[QuestNode] Non-IQuestRequirement node linked to Quest requirements."));
    quest.SetState(State::Completed);
    quest.SetState(State::Claimed);
    EXPECT_TRUE(log.Contains("[QuestNode] Non-IQuestTrigger node linked to Quest triggers."));
    // The bad trigger is skipped too, and the claim still moves the cursor along the exit.
    EXPECT_EQ(line->current(), line->NodeAt(2));
}

// Both nodes stand alone, with no graph and no host to ask, so they must answer "not fulfilled"
// rather than fail. The description needs no game and is the deck's name.
TEST(QuestGraphTest, RequirementsWithoutAGameAreNotFulfilled) {
    QuestNodes::DeckRequirement deck;
    deck.deckName = "Church";
    QuestNodes::StoryRequirement story;
    story.story = "Fox";
    EXPECT_FALSE(deck.IsFulfilled());
    EXPECT_FALSE(story.IsFulfilled());
    EXPECT_EQ(deck.GetDescription(), "Church");
}

TEST(QuestGraphTest, ALineWithoutAStartIsSkipped) {
    LogCapture log;
    // Reading yields a null line here, the case MakeLine checks for.
    EXPECT_FALSE(Yarrik::QuestGraph::Read(R"({"nodes": [{"type":"QuestLineEndNode"}]})", "Bad.json", "Bad",
                                          Yarrik::StoryNodeTypes()));
    EXPECT_TRUE(log.Contains("a quest line needs a start node"));
}

}  // namespace
