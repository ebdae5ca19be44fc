/*
 * Runs small card graphs, read from JSON text, through the life of a card and checks what the host
 * hears. Begin runs silently from the root until a node holds the cursor, TriggerCurrent plays
 * that node live, and Advance hands it the player's answer, which either goes on along a link or
 * ends the flow. The other tests cover answers with nothing to take them, the saved record, and
 * assets that must be refused with a logged reason.
 */
#include "story/CardGraph.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "story/IDecisionNode.h"
#include "story/StoryTestNodes.h"
#include "support/LogCapture.h"

namespace {

using TestSupport::LogCapture;

using StoryTest::Host;
using Strings = std::vector<std::string>;

// A card the player decides: takes the cursor, shows itself live, and a
// swipe continues at "left" or "right".
class DecisionCard : public Yarrik::Nodes::INode, public Yarrik::Nodes::IDecisionNode {
public:
    std::string label;
    void Declare(Graphs::Fields& fields) override {
        fields.Input("enter");
        fields.Value("label", label);
        fields.Output("left");
        fields.Output("right");
    }
    void Trigger(bool prewarm) override {
        StoryTest::Note(*this, label, prewarm);
        // The cursor is taken in the silent run too, so that run parks here and TriggerCurrent
        // finds the card; only the live run goes on to show it.
        SetCurrent();
        if (prewarm) return;
        StoryTest::ShowEvent show(label);
        graph()->RaiseEvent(show);
    }
    // False is the prewarm flag: what follows an answer is played live.
    void OnDecision(bool right) override { ContinueAt(right ? "right" : "left", false); }
    std::vector<int> GetMods(bool /*right*/) const override { return {}; }
};

// Built on the first call and shared by the tests; the names given here are the ones the JSON uses
// as type.
const Graphs::NodeRegistry& Registry() {
    static const Graphs::NodeRegistry registry = [] {
        Graphs::NodeRegistry types;
        Yarrik::AddStoryNodeTypes(types);
        types.Add<StoryTest::PassNode>("Pass");
        types.Add<StoryTest::ActNode>("Act");
        types.Add<DecisionCard>("Decide");
        return types;
    }();
    return registry;
}

std::string Asset(const std::string& nodes) { return R"({"initialWeight": 4, "nodes": )" + nodes + "}"; }

// Gives null when the asset is refused, so callers assert it first. The host is bound by address:
// declare it before the graph so that it is destroyed after it.
std::shared_ptr<Vaskor::CardGraph> MakeGraph(const std::string& nodes, Host& host) {
    auto graph = Vaskor::CardGraph::Read(Asset(nodes), "Crier.json", "Crier", Registry());
    if (!graph) return nullptr;
    graph->Initialize();
    graph->ResetVariables();
    graph->Bind(&host);
    return graph;
}

// Links count nodes from 0. The card's left answer leads to node 2 and its right one has no link,
// so Advance(true) ends the flow and Advance(false) goes on.
constexpr const char* kRootCardAnswer =
    R"([{"type":"Pass","label":"root","links":{"next":[1]}},
        {"type":"Decide","label":"card","links":{"left":[2]}},
        {"type":"Act","label":"after left"}])";

TEST(CardGraphTest, PlayShowsTheCardAndAnUnconnectedAnswerEndsTheFlowOnce) {
    Host host;
    auto graph = MakeGraph(kRootCardAnswer, host);
    ASSERT_TRUE(graph);

    graph->Begin();
    EXPECT_EQ(host.visits, (Strings{"root silent", "card silent"}));
    EXPECT_EQ(graph->current(), graph->NodeAt(1));
    EXPECT_TRUE(host.shown.empty());

    graph->TriggerCurrent();
    EXPECT_EQ(host.shown, (Strings{"card"}));

    graph->Advance(true);
    // Exactly one end, live and carrying the graph but no story.
    ASSERT_EQ(host.ends.size(), 1u);
    EXPECT_EQ(host.ends[0].graph, graph.get());
    EXPECT_EQ(host.ends[0].story, nullptr);
    EXPECT_FALSE(host.ends[0].prewarm);
    EXPECT_EQ(graph->current(), nullptr);
    EXPECT_EQ(host.engineLines.front(), "[CardGraph Started]");
    EXPECT_EQ(host.engineLines.back(), "[CardGraph Ended]");
}

TEST(CardGraphTest, TheOtherAnswerGoesOnWithoutEndingTheFlow) {
    Host host;
    auto graph = MakeGraph(kRootCardAnswer, host);
    ASSERT_TRUE(graph);
    graph->Begin();
    graph->TriggerCurrent();
    graph->Advance(false);
    EXPECT_EQ(host.visits.back(), "after left live");
    EXPECT_TRUE(host.ends.empty());
}

TEST(CardGraphTest, DecisionsWithoutADecisionNodeAreDropped) {
    const struct {
        const char* name;
        const char* nodes;
        bool clearCursor;
        const char* warning;
    } cases[] = {
        {"no cursor", kRootCardAnswer, true, "[CardGraph] No current card to apply decision to..."},
        {"cursor on another kind", R"([{"type":"Act","label":"a"}])", false,
         "[CardGraph] Current node is not a decision node."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Host host;
        auto graph = MakeGraph(c.nodes, host);
        ASSERT_TRUE(graph);
        // The graph is not begun, yet the second case expects a current node, so set-up already
        // leaves the cursor on one; the first case has to clear it.
        if (c.clearCursor) graph->SetCurrent(nullptr);
        // Captured only from here, so messages from set-up cannot count.
        LogCapture log;
        graph->Advance(true);
        EXPECT_TRUE(log.Contains(c.warning));
        EXPECT_TRUE(host.ends.empty());
    }
}

TEST(CardGraphTest, TheSilentRunStopsOnANodeThatWaitsForLivePlay) {
    Host host;
    auto graph = MakeGraph(R"([{"type":"Act","label":"waits"}])", host);
    ASSERT_TRUE(graph);
    LogCapture log;
    graph->Begin();
    EXPECT_EQ(host.visits, (Strings{"waits silent"}));
    EXPECT_EQ(log.Warnings(), 0u);
    EXPECT_EQ(graph->current(), graph->NodeAt(0));
}

TEST(CardGraphTest, TheRecordCarriesItsNameAndVariablesAndRestoresThem) {
    Host host;
    auto graph = MakeGraph(kRootCardAnswer, host);
    ASSERT_TRUE(graph);
    EXPECT_EQ(graph->evaluator.Evaluate("stage"), 0.0);
    graph->evaluator.SetVariable("stage", 2);
    // The cursor moves off its starting node, so that a restored graph cannot match by chance.
    graph->SetCurrent(graph->StoryNodeAt(1));
    const Engine::Json record = graph->ToJSON();
    EXPECT_EQ(record["specialID"].Text(), "Crier");
    EXPECT_TRUE(record.Has("yarrikCache"));

    Host other;
    auto restored = MakeGraph(kRootCardAnswer, other);
    ASSERT_TRUE(restored);
    restored->FromJSON(record);
    EXPECT_EQ(restored->evaluator.Evaluate("stage"), 2.0);
    EXPECT_EQ(restored->current(), restored->NodeAt(1));
    // Writing the restored graph again must give the same record, so nothing in it was lost or
    // altered by the reading.
    EXPECT_EQ(restored->ToJSON(), record);
}

TEST(CardGraphTest, AssetReadsTheCardDataAndSkipsABrokenOne) {
    auto graph = Vaskor::CardGraph::Read(
        R"({"initialWeight": 3, "portrait": "Portraits/Crier", "viewType": 3, "faction": 2,
            "character": {"firstName": "Odo", "familyName": "Bell", "gender": 0, "wealth": 2, "profession": "Crier"},
            "nodes": [{"type":"Pass","label":"root"}]})",
        "Crier.json", "Crier", Registry());
    ASSERT_TRUE(graph);
    EXPECT_EQ(graph->name, "Crier");
    EXPECT_EQ(graph->initialWeight, 3);
    EXPECT_EQ(graph->charPortrait, "Portraits/Crier");
    // The numbers in the asset become enum values: viewType 3 is SpecialEvent, while 4, used
    // below, is out of range.
    EXPECT_EQ(graph->viewType, Vaskor::CardGraph::ViewType::SpecialEvent);
    EXPECT_EQ(graph->faction, Faction::Hearts);
    ASSERT_TRUE(graph->character);
    EXPECT_EQ(graph->character->firstName, "Odo");
    EXPECT_EQ(graph->character->wealth, IPerson::Wealth::Commoner);
    EXPECT_EQ(graph->NodeCount(), 1);

    const struct {
        const char* name;
        const char* text;
        const char* problem;
    } broken[] = {
        {"look out of range", R"({"viewType": 4, "nodes": []})", "viewType"},
        {"person field misspelt", R"({"character": {"firstname": "Odo"}, "nodes": []})", "firstname"},
        {"unknown node type", R"({"nodes": [{"type":"Nope"}]})", "Nope"},
        {"not an object", "[]", "must be a JSON object"},
    };
    for (const auto& c : broken) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each case, so one asset's message cannot satisfy the next.
        LogCapture log;
        EXPECT_FALSE(Vaskor::CardGraph::Read(c.text, "Bad.json", "Bad", Registry()));
        EXPECT_TRUE(log.Contains(c.problem));
        EXPECT_TRUE(log.Contains("[CardGraph] Bad.json is skipped"));
    }
}

}  // namespace
