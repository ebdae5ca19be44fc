/*
 * Plays small stories through a story card and watches what reaches the host. Begin runs the flow
 * silently up to the point where live play must start, Play goes on from there and shows a card,
 * and OnPlayerDecision books the chosen side and follows its link. The state the tests look at is
 * the stage's cursor together with the host's records of shown cards, booked effects and flow
 * ends. Played puts story, card and host together in the order they need, so a test only supplies
 * the nodes.
 */
#include "story/StoryCard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "story/CardNode.h"
#include "story/ContentEvents.h"
#include "story/Story.h"
#include "story/StoryTestNodes.h"
#include "support/LogCapture.h"

namespace {

using ContentNodes::CardNode;

// Takes the cursor and stays there, as an event node does in a silent run.
class ParkNode : public Yarrik::Nodes::INode {
public:
    void Declare(Graphs::Fields& fields) override {
        fields.Input("enter");
        fields.Output("next");
    }
    // Takes the cursor in both modes but goes on only in live play. A silent run therefore stops
    // here, and the node is triggered a second time when play begins.
    void Trigger(bool prewarm) override {
        ++triggers;
        SetCurrent();
        if (!prewarm) ContinueAt("next", prewarm);
    }
    int triggers = 0;
};

// The registry is built on the first call and shared from then on. It holds the game's own node
// types, so the cards here are the real ones, with two helper types on top.
const Graphs::NodeRegistry& Registry() {
    static const Graphs::NodeRegistry registry = [] {
        Graphs::NodeRegistry types;
        Yarrik::AddStoryNodeTypes(types);
        types.Add<StoryTest::PassNode>("Pass");
        types.Add<ParkNode>("Park");
        return types;
    }();
    return registry;
}

// Bad JSON fails the test but still gives an empty graph, not null, so the caller can add the
// stage without a check. Problems in the nodes are reported one by one as failures, and the graph
// is returned with what was read.
std::unique_ptr<Yarrik::Graph> MakeStage(const std::string& nodes) {
    auto graph = std::make_unique<Yarrik::Graph>();
    Engine::Json::ParseResult parsed = Engine::Json::ParseText(nodes);
    EXPECT_TRUE(parsed) << parsed.error;
    if (!parsed) return graph;
    Graphs::AssetProblems problems("test stage");
    Graphs::GraphReader(Registry(), problems).Read(*parsed.value, *graph, "");
    for (const std::string& problem : problems.problems()) ADD_FAILURE() << problem;
    return graph;
}

// Shows cards and books their effects; refuses the effects when told the
// decision ended the game.
class CardHost : public Yarrik::IYarrikContext {
public:
    // The answer tells the sender whether to go on. It is true for everything except a card's
    // effects while gameEnds is set.
    bool OnEvent(Yarrik::IYarrikEvent& event) override {
        if (auto* show = dynamic_cast<ContentNodes::ConfessionViewEvent*>(&event)) {
            // A view event without a card node is recorded as "sin", so it cannot be mistaken for
            // a card's line.
            shown.push_back(show->cardNode ? show->cardNode->line : "sin");
            return true;
        }
        if (auto* effects = dynamic_cast<ContentNodes::CardNodeEvent*>(&event)) {
            booked.push_back(effects->modifiers);
            receipts.push_back(effects->receipt);
            // The effects are recorded before they are refused, so a refused decision still shows
            // up in booked.
            return !gameEnds;
        }
        if (dynamic_cast<Yarrik::FlowEndEvent*>(&event)) ++ends;
        return true;
    }
    bool gameEnds = false;
    int ends = 0;
    std::vector<std::string> shown;
    std::vector<std::vector<int>> booked;
    std::vector<std::string> receipts;
};

// A story card over one stage of the given nodes, bound to the host.
struct Played {
    // The stage must exist and be current before the card is initialized, because Initialize
    // already puts the cursor on the entry node. Binding comes last, when the story is complete.
    explicit Played(const std::string& nodes) {
        story->name = "Fox";
        story->deck = "Farm";
        story->weight = 7;
        story->AddStage("Den", MakeStage(nodes));
        story->currentStage = "Den";
        card.Initialize(&host, story);
        story->Bind(&host);
    }
    // Needs a current stage that exists; a test that sets a wrong stage name must not call this.
    Yarrik::Graph& stage() const { return *story->stage(); }
    std::string CursorType() const { return stage().current() ? stage().current()->typeName() : "none"; }

    // Members are destroyed in reverse order, so the card and the story go before the host whose
    // address they were given.
    TestSupport::LogCapture log;
    CardHost host;
    std::shared_ptr<Yarrik::Story> story = std::make_shared<Yarrik::Story>();
    Vaskor::StoryCard card;
};

// The first card branches: left leads to node 2 and right to node 1. The other two have no links,
// so any decision on them ends the flow.
const char* kTwoCards = R"([
  {"type": "CardNode", "line": "first", "links": {"left": [2], "right": [1]},
   "rightModifiers": [0, 0, 0, 0, 0, 0, 0, -10], "receipt": "Tithe"},
  {"type": "CardNode", "line": "second"},
  {"type": "CardNode", "line": "third"}
])";

TEST(StoryCardTest, InitializeTakesTheStoryWeightAndEntry) {
    Played played(kTwoCards);
    EXPECT_EQ(played.card.weight, 7);
    // The cursor is on the entry before Begin is called; Initialize alone puts it there.
    EXPECT_EQ(played.CursorType(), "CardNode");

    Vaskor::StoryCard empty;
    // Without a story the card stays usable and falls back to weight 0 and no character.
    empty.Initialize(nullptr, nullptr);
    EXPECT_EQ(empty.weight, 0);
    EXPECT_EQ(empty.character(), nullptr);
}

// Each row gives the nodes, the node type the cursor must rest on after Begin, and how often a
// parking node was triggered.
TEST(StoryCardTest, SilentRunStopsWhereLivePlayMustBegin) {
    const struct {
        const char* name;
        const char* nodes;
        const char* cursor;
        int parkTriggers;
    } cases[] = {
        {"card first", R"([{"type": "CardNode", "line": "a"}])", "CardNode", 0},
        {"passes up to a card", R"([{"type": "Pass", "links": {"next": [1]}}, {"type": "CardNode"}])", "CardNode",
         0},
        {"a parked node is triggered once", R"([{"type": "Park", "links": {"next": [1]}}, {"type": "CardNode"}])",
         "Park", 1},
        {"the flow ends", R"([{"type": "Pass"}])", "none", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Played played(c.nodes);
        played.card.Begin();
        EXPECT_EQ(played.CursorType(), c.cursor);
        // One silent run counts as one play of the stage, even when it runs off the end of the
        // flow.
        EXPECT_EQ(played.stage().timesPlayed, 1);
        EXPECT_TRUE(played.host.shown.empty());
        // Only the row that starts with a parking node gets here; in the others the cast gives
        // null and parkTriggers is not looked at.
        if (auto* park = dynamic_cast<ParkNode*>(played.stage().StoryNodeAt(0))) {
            EXPECT_EQ(park->triggers, c.parkTriggers);
        }
        // A node that keeps the cursor must end the silent run, not be triggered over and over
        // until the loop guard speaks up.
        EXPECT_FALSE(played.log.Contains("Potential infinite loop"));
    }
}

// Begin leaves the cursor on the parking node, and Play triggers that node again, now live, so it
// goes on to the card and the card is shown.
TEST(StoryCardTest, ParkedNodePlaysLiveAndLeadsToTheCard) {
    Played played(R"([{"type": "Park", "links": {"next": [1]}}, {"type": "CardNode", "line": "after"}])");
    played.card.Begin();
    played.card.Play();
    EXPECT_EQ(played.host.shown, std::vector<std::string>{"after"});
    EXPECT_EQ(played.CursorType(), "CardNode");
}

TEST(StoryCardTest, SwipeBooksTheSideAndGoesOnLive) {
    Played played(kTwoCards);
    played.card.Begin();
    played.card.Play();
    // True is the right side: it books rightModifiers with the -10 in the last place and follows
    // the link to node 1, "second".
    played.card.OnPlayerDecision(true);
    EXPECT_EQ(played.host.shown, (std::vector<std::string>{"first", "second"}));
    ASSERT_EQ(played.host.booked.size(), 1u);
    EXPECT_EQ(played.host.booked[0], (std::vector<int>{0, 0, 0, 0, 0, 0, 0, -10}));
    EXPECT_EQ(played.host.receipts[0], "Tithe");
    // The card's value port now hands out the decision as a bool, true for right; any other type
    // would make the cast throw.
    EXPECT_TRUE(played.stage().StoryNodeAt(0) && std::any_cast<bool>(played.stage().StoryNodeAt(0)->GetValue(
                                                      *played.stage().StoryNodeAt(0)->GetOutputPort("valueLink"))));

    // The second card has no link to follow, so its effects are still booked but the cursor is
    // cleared and the host is told once that the flow ended.
    played.card.OnPlayerDecision(false);
    EXPECT_EQ(played.host.booked.size(), 2u);
    EXPECT_EQ(played.CursorType(), "none");
    EXPECT_EQ(played.host.ends, 1);
}

TEST(StoryCardTest, DecisionThatEndsTheGameLeavesTheFlowOnTheCard) {
    Played played(kTwoCards);
    played.card.Begin();
    played.card.Play();
    // Set only after the card is shown, so that the refusal hits the decision. The card must then
    // neither follow its link nor give up the cursor.
    played.host.gameEnds = true;
    played.card.OnPlayerDecision(true);
    EXPECT_EQ(played.host.shown, std::vector<std::string>{"first"});
    EXPECT_EQ(played.stage().current(), played.stage().StoryNodeAt(0));
}

TEST(StoryCardTest, WithoutStoryStageOrDecisionItWarns) {
    {
        Vaskor::StoryCard empty;
        TestSupport::LogCapture log;
        // The card was never initialized, so both calls must warn and return without touching a
        // story.
        empty.Play();
        empty.OnPlayerDecision(true);
        EXPECT_TRUE(log.Contains("[StoryCard] There's no story set..."));
        EXPECT_TRUE(log.Contains("[StoryCard] This should not happen."));
    }
    {
        Played played(kTwoCards);
        played.story->currentStage = "Gone";
        played.card.Play();
        EXPECT_TRUE(played.log.Contains("[StoryCard] No current stage in story."));
    }
    {
        // Begin stops on the parking node, which cannot take a decision, so the swipe is only
        // reported.
        Played played(R"([{"type": "Park", "links": {"next": [1]}}, {"type": "CardNode"}])");
        played.card.Begin();
        played.card.OnPlayerDecision(true);
        EXPECT_TRUE(played.log.Contains("is not a decision node"));
    }
}

TEST(StoryCardTest, PlayCountIsAConstantOfTheStoryFromTheSilentRunOn) {
    Played played(kTwoCards);
    // Set before Begin, since the silent run already needs the value in its conditions; the
    // evaluator then returns it as the number 3.0.
    played.card.timesPlayed = 3;
    played.card.Begin();
    EXPECT_EQ(played.story->evaluator.Evaluate("timesPlayed"), 3.0);
}

TEST(StoryCardTest, ResetIsSoft) {
    Played played(kTwoCards);
    played.card.Begin();
    played.card.Play();
    played.card.OnPlayerDecision(true);
    // The swipe moved the cursor to node 1 and left the first card remembering a right answer.
    // Reset takes both back, while the current stage stays as it was.
    played.card.Reset();
    EXPECT_EQ(played.story->currentStage, "Den");
    EXPECT_EQ(played.stage().current(), played.stage().StoryNodeAt(0));
    EXPECT_FALSE(dynamic_cast<CardNode&>(*played.stage().StoryNodeAt(0)).lastDecision);
}

}  // namespace
