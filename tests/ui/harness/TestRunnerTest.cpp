/*
 * Drives the story runner without a screen, through a display that records what it is told to
 * show. A test starts a story or a special person's graph, answers the cards with OnDecisionTaken,
 * where true is the right answer, and compares the recorded cards, values and log lines. The
 * runner walks the graph by itself until a card needs an answer or no link is left, and at the end
 * it lets go of what it was playing and tells the display once. Events on the way are logged and
 * leave the coins alone.
 */
#include "ui/harness/TestRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameEventInterrupt.h"
#include "rules/IPerson.h"
#include "story/CardGraph.h"
#include "story/CardNode.h"
#include "story/EvalEngine.h"
#include "story/ScriptEvents.h"
#include "story/Story.h"
#include "story/StoryAsset.h"
#include "story/StoryNodeTypes.h"
#include "support/LogCapture.h"
#include "ui/harness/ITestDisplay.h"

namespace {

using Vaskor::TestRunner;

// Keeps what the runner showed.
class Recorder : public Vaskor::ITestDisplay {
public:
    void DoLog(const std::string& message) override { log.push_back(message); }
    // Each call replaces the whole list, so it mirrors the latest state and not a history. Null
    // leaves it empty, which is how the tests see that the play has ended. Values are cut to whole
    // numbers, so 25 is kept as "Coins=25".
    void ShowVariables(const Yarrik::EvalEngine* engine) override {
        values.clear();
        if (!engine) return;
        for (const Yarrik::NamedValue& c : engine->constants()) values.push_back(c.name + "=" + std::to_string(static_cast<int>(c.value)));
        for (const Yarrik::NamedValue& v : engine->variables()) values.push_back(v.name + "=" + std::to_string(static_cast<int>(v.value)));
    }
    void SetPerson(const IPerson* person) override { persons.push_back(person ? person->GetFullName() : "-"); }
    // The line is taken at the moment of showing, so the record holds the text with its wildcards
    // already filled in.
    void Populate(const IPerson* /*person*/, const ContentNodes::CardNode& node) override { cards.push_back(node.GetLine()); }
    void OnPlayEnded() override { ++ends; }

    bool Logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
    // The entry must match as a whole: "Coins=25" is not found in "Coins=250".
    bool HasValue(const std::string& value) const { return std::find(values.begin(), values.end(), value) != values.end(); }

    std::vector<std::string> log;
    std::vector<std::string> values;
    std::vector<std::string> cards;
    std::vector<std::string> persons;
    int ends = 0;
};

// Wraps a node array in a story with a single stage; links are positions in that array. A fatal
// assertion cannot be used in a function that returns a value, so a failed read is recorded and
// null goes back to the caller.
std::shared_ptr<Yarrik::Story> MakeStory(const std::string& nodes) {
    const std::string text = R"({"stages": [{"name": "Only", "nodes": )" + nodes + "}]}";
    auto story = Yarrik::StoryAsset::Read(text, "test story", "Test", Yarrik::StoryNodeTypes());
    EXPECT_NE(story, nullptr);
    return story;
}

// Two cards, then the end: the right answer of the first sets a variable.
const char* const kTwoCards = R"([
  {"type": "CardNode", "line": "Bless me, $fatherName$.", "leftAnswer": "No.", "rightAnswer": "Yes.",
   "links": {"left": [2], "right": [1]}},
  {"type": "AssignmentNode", "assignment": "blessed = 1", "links": {"next": [2]}},
  {"type": "CardNode", "line": "$currentMission$", "leftAnswer": "Go.", "rightAnswer": "Go."}
])";

class TestRunnerTest : public ::testing::Test {
protected:
    // The runner is declared after the recorder and so destroyed before it, which keeps this
    // pointer valid for the runner's whole life.
    TestRunnerTest() { runner.view = &shown; }

    TestSupport::LogCapture logs;
    Recorder shown;
    TestRunner runner;
};

TEST_F(TestRunnerTest, AStoryShowsTheFixedConstantsAndCountsItsPlays) {
    const auto story = MakeStory(kTwoCards);
    ASSERT_TRUE(story);
    runner.RunStory(story);
    EXPECT_TRUE(shown.HasValue("Coins=25"));
    EXPECT_TRUE(shown.HasValue("FirstRun=0"));
    EXPECT_TRUE(shown.HasValue("timesPlayed=1"));
    // The story's own evaluator agrees with the display, so the count is kept with the story and
    // not in the runner.
    EXPECT_EQ(story->evaluator.Evaluate("timesPlayed"), 1);

    // Two left answers finish the play: the first jumps from card 0 to node 2, past the
    // assignment, and the second finds no link. The same story object is then run again, so its
    // count goes from 1 to 2.
    runner.OnDecisionTaken(false);
    runner.OnDecisionTaken(false);
    ASSERT_FALSE(runner.IsPlaying());
    runner.RunStory(story);
    EXPECT_TRUE(shown.HasValue("timesPlayed=2"));
}

TEST_F(TestRunnerTest, CardTextsTakeTheFixedWildcards) {
    runner.RunStory(MakeStory(kTwoCards));
    runner.OnDecisionTaken(true);
    // No priest or mission is set up here, so both wildcards have to come from the runner's fixed
    // texts, and filling them in must not warn.
    EXPECT_EQ(logs.Warnings(), 0u);
    ASSERT_EQ(shown.cards.size(), 2u);
    EXPECT_EQ(shown.cards[0], "Bless me, Augustus.");
    EXPECT_EQ(shown.cards[1], "You have no immediate goal... just try to be nice.");
}

TEST_F(TestRunnerTest, ADecisionIsLoggedAndContinuesTheGraph) {
    runner.RunStory(MakeStory(kTwoCards));
    ASSERT_EQ(shown.cards.size(), 1u);
    // The right answer follows link 1 to the assignment, which sets blessed to 1 and goes straight
    // on to node 2. One decision therefore brings both the new value and the second card, where
    // the play waits again.
    runner.OnDecisionTaken(true);
    EXPECT_TRUE(shown.Logged("Decision taken"));
    EXPECT_EQ(shown.cards.size(), 2u);
    EXPECT_TRUE(shown.HasValue("blessed=1"));
    EXPECT_TRUE(runner.IsPlaying());
}

TEST_F(TestRunnerTest, TheEndOfTheFlowEndsThePlayOnce) {
    runner.RunStory(MakeStory(kTwoCards));
    // The left answer leads straight to the last card. That card has no links, so the next answer,
    // whichever side it is, ends the play.
    runner.OnDecisionTaken(false);
    runner.OnDecisionTaken(true);
    EXPECT_FALSE(runner.IsPlaying());
    EXPECT_EQ(runner.story, nullptr);
    EXPECT_EQ(shown.ends, 1);
    EXPECT_TRUE(shown.Logged("[Story Ended]"));
    // The value list ends empty.
    EXPECT_TRUE(shown.values.empty());
    // A decision with nothing in play does nothing.
    runner.OnDecisionTaken(true);
    EXPECT_EQ(shown.ends, 1);
}

TEST_F(TestRunnerTest, StoryEventsAreLoggedNotApplied) {
    // The first three nodes need no answer, so the run passes them at once and stops at the "Pay?"
    // card. Their events are in the log by then, and the subscription's -2 has not touched the 25
    // coins.
    runner.RunStory(MakeStory(R"([
      {"type": "TimeNode", "setPaused": true, "links": {"next": [1]}},
      {"type": "EventNode", "eventName": "buyChloroform", "links": {"next": [2]}},
      {"type": "PurseSubscriptionNode", "subscription": {"name": "Tithe", "delta": -2, "type": 0, "period": 1},
       "links": {"exit": [3]}},
      {"type": "CardNode", "line": "Pay?", "leftAnswer": "No.", "rightAnswer": "Yes.",
       "rightModifiers": [0, 0, 0, 0, 0, 0, 0, 5], "links": {"right": [4]}},
      {"type": "GameEventNode", "eventType": 1, "id": "Note", "links": {"next": [5]}},
      {"type": "CardNode", "line": "After the letter.", "leftAnswer": "Go.", "rightAnswer": "Go."}
    ])"));
    EXPECT_TRUE(shown.Logged("TimeEvent: Paused=True"));
    EXPECT_TRUE(shown.Logged("StringEvent: buyChloroform"));
    EXPECT_TRUE(shown.Logged("Subscription added: Tithe"));
    EXPECT_EQ(runner.coins, 25);

    // The game event is logged and its continuation goes on at once.
    runner.OnDecisionTaken(true);
    // Only the start of the line is compared, so the test does not depend on how the rest of the
    // event is written out.
    EXPECT_TRUE(std::any_of(shown.log.begin(), shown.log.end(),
                            [](const std::string& line) { return line.rfind("GameEventInterrupt ", 0) == 0; }));
    ASSERT_EQ(shown.cards.size(), 2u);
    EXPECT_EQ(shown.cards[1], "After the letter.");
    // Still 25 after the right answer, although that answer carries modifiers.
    EXPECT_TRUE(shown.HasValue("Coins=25"));
}

TEST_F(TestRunnerTest, AGameEventWithoutContinuationIsOnlyLogged) {
    // A null continuation is allowed: the event still counts as consumed and leaves a single log
    // line.
    ScriptNodes::GameEventEvent event(Vaskor::GameEventInterrupt{}, Vaskor::LoopInterruptPoint::SituationEnd, nullptr);
    EXPECT_TRUE(runner.OnEvent(event));
    EXPECT_EQ(shown.log.size(), 1u);

    int continued = 0;
    ScriptNodes::GameEventEvent withCallback(Vaskor::GameEventInterrupt{}, Vaskor::LoopInterruptPoint::SituationEnd,
                                             [&continued] { ++continued; });
    EXPECT_TRUE(runner.OnEvent(withCallback));
    // The continuation has run by the time OnEvent returns, and just once, so a play goes on
    // without waiting for the letter or page the event would open.
    EXPECT_EQ(continued, 1);
}

TEST_F(TestRunnerTest, AnEventOfAnotherKindIsNotConsumed) {
    class Stranger : public Yarrik::IYarrikEvent {};
    Stranger stranger;
    // False tells the caller that the event was not handled, and nothing is logged for it.
    EXPECT_FALSE(runner.OnEvent(stranger));
    EXPECT_TRUE(shown.log.empty());
}

TEST_F(TestRunnerTest, ASpecialPersonPlaysItsGraphToTheEnd) {
    // A special person's graph has no stages around its nodes. The first card links its right
    // answer alone, so the right answer is the one that reaches the second card.
    const auto graph = Vaskor::CardGraph::Read(R"({"nodes": [
      {"type": "CardNode", "line": "I sell bells.", "leftAnswer": "Begone.", "rightAnswer": "One, please.",
       "links": {"right": [1]}},
      {"type": "CardNode", "line": "Stage $stage$.", "leftAnswer": "Bye.", "rightAnswer": "Bye."}
    ]})",
                                               "test graph", "Peddler", Yarrik::StoryNodeTypes());
    ASSERT_TRUE(graph);
    runner.RunSpecial(graph);
    EXPECT_TRUE(shown.HasValue("Coins=25"));
    EXPECT_TRUE(shown.HasValue("stage=0"));
    runner.OnDecisionTaken(true);
    ASSERT_EQ(shown.cards.size(), 2u);
    // The same stage value fills the card's wildcard and appears in the value list, 0 in both.
    EXPECT_EQ(shown.cards[1], "Stage 0.");
    runner.OnDecisionTaken(false);
    EXPECT_FALSE(runner.IsPlaying());
    // A special play ends as a story does: the runner drops the graph, tells the display once and
    // empties the values.
    EXPECT_EQ(runner.special, nullptr);
    EXPECT_EQ(shown.ends, 1);
    EXPECT_TRUE(shown.values.empty());
}

}  // namespace
