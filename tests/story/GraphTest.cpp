/*
 * Checks how a graph finds its root, runs, ends, saves and loads. FlowRun::Step runs a node live
 * or silently; its ports trigger the nodes they connect to, and a card holds the flow until
 * OnDecision takes it further. A port that leads nowhere ends the flow, which either lets the
 * innermost stream on the root stack play its next branch or, with no stream left, reaches the
 * host as an end. The host records only what happens after Bind, so the tests bind it before the
 * first step.
 */
#include "story/Graph.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Json.h"
#include "story/FlowRun.h"
#include "story/StreamNode.h"
#include "story/TextPreprocessor.h"
#include "support/LogCapture.h"
#include "story/StoryTestNodes.h"

namespace {

using StoryTest::CardNode;
using StoryTest::Host;
using StoryTest::MakeGraph;
using StoryTest::NodeAt;
using Strings = std::vector<std::string>;

// Null becomes -1, the same number a save uses for a graph without a cursor.
int IndexOf(const Yarrik::Nodes::INode* node) { return node ? node->index() : -1; }

// Runs the graph from its cursor live, as play starts.
void PlayLive(Yarrik::Graph& graph) {
    // A failed ASSERT leaves only this helper, so the calling test goes on; it does keep the null
    // cursor from being dereferenced.
    ASSERT_NE(graph.current(), nullptr);
    Yarrik::FlowRun::Step(*graph.current(), false);
}

TEST(GraphTest, TheRootIsTheFirstStoryNodeWhoseFirstInputIsUnconnected) {
    const struct {
        const char* name;
        const char* nodes;
        int root;
    } cases[] = {
        {"first node's input is connected", R"([{"type":"Pass"}, {"type":"Pass","links":{"next":[0]}}])", 1},
        {"a node without inputs is never the root", R"([{"type":"Text"}, {"type":"Pass"}])", 1},
        {"only the first input counts", R"([{"type":"Logic","inputs":[{"portName":"x"}]},
                                             {"type":"Card","links":{"value":[[0,"x"]]}}])", 0},
        {"every input connected", R"([{"type":"Pass","links":{"next":[1]}}, {"type":"Pass","links":{"next":[0]}}])", -1},
        {"no nodes", "[]", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto graph = MakeGraph(c.nodes);
        EXPECT_EQ(IndexOf(graph->root()), c.root);
        // A new graph waits on its root, or has no cursor when there is no root.
        EXPECT_EQ(graph->current(), graph->root());
    }
}

TEST(GraphTest, APortTriggersEveryConnectionInOrderDepthFirst) {
    const struct {
        const char* links;
        Strings visits;
        Strings shown;
        int cursor;
    } cases[] = {
        {"[1,2,3]", {"start live", "A live", "after A live", "C1 live", "C2 live"}, {"C1", "C2"}, 3},
        {"[3,1,2]", {"start live", "C2 live", "A live", "after A live", "C1 live"}, {"C2", "C1"}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.links);
        auto graph = MakeGraph(std::string(R"([{"type":"Pass","label":"start","links":{"next":)") + c.links + R"(}},
            {"type":"Pass","label":"A","links":{"next":[4]}},
            {"type":"Card","label":"C1"},
            {"type":"Card","label":"C2"},
            {"type":"Act","label":"after A"}])");
        Host host;
        graph->Bind(&host);
        PlayLive(*graph);
        EXPECT_EQ(host.visits, c.visits);
        EXPECT_EQ(host.shown, c.shown);
        EXPECT_EQ(IndexOf(graph->current()), c.cursor);
        // The cards still wait for a decision, so nothing counts as an end yet.
        EXPECT_TRUE(host.ends.empty());
    }
}

TEST(GraphTest, AnUnconnectedPortEndsTheFlowOnceWithItsOwner) {
    for (const bool prewarm : {true, false}) {
        auto graph = MakeGraph(R"([{"type":"Pass","label":"A"}])");
        Host host;
        graph->Bind(&host);
        Yarrik::FlowRun::Step(*graph->current(), prewarm);
        ASSERT_EQ(host.ends.size(), 1u);
        EXPECT_EQ(host.ends[0].graph, graph.get());
        // The graph stands alone, so the end names it as owner and carries no story.
        EXPECT_EQ(host.ends[0].story, nullptr);
        EXPECT_EQ(host.ends[0].prewarm, prewarm);
        EXPECT_EQ(graph->current(), nullptr);
    }
}

TEST(GraphTest, TwoEndsInOneRunAreReportedOnceButEachRunReportsItsOwn) {
    auto graph = MakeGraph(R"([{"type":"Card","label":"C","links":{"right":[1,2]}},
                               {"type":"Pass","label":"A"}, {"type":"Pass","label":"B"}])");
    Host host;
    graph->Bind(&host);
    PlayLive(*graph);
    NodeAt<CardNode>(*graph, 0).OnDecision(true);
    EXPECT_EQ(host.visits, (Strings{"C live", "A live", "B live"}));
    // A and B both run into an unconnected port, but within one run only the first end is
    // reported; the second leaves a trace line.
    EXPECT_EQ(host.ends.size(), 1u);
    ASSERT_EQ(host.engineLines.size(), 1u);
    EXPECT_NE(host.engineLines[0].find("already ended"), std::string::npos);

    // A new decision starts a new run, which may report an end of its own.
    NodeAt<CardNode>(*graph, 0).OnDecision(true);
    EXPECT_EQ(host.ends.size(), 2u);
}

TEST(GraphTest, AFlowThatWaitsAgainMayEndAgainInTheSameRun) {
    auto graph = MakeGraph(R"([{"type":"Pass","label":"A"}])");
    Host host;
    graph->Bind(&host);
    // The scope joins both steps into one run. Without it each Step would be a run by itself, and
    // two ends would prove nothing.
    Yarrik::FlowRun::Scope run;
    Yarrik::FlowRun::Step(*graph->current(), false);
    // Reset puts the cursor back on the root. The flow waits again, so its next end is a new one
    // and not a repeat.
    graph->Reset();
    Yarrik::FlowRun::Step(*graph->current(), false);
    EXPECT_EQ(host.ends.size(), 2u);
}

TEST(GraphTest, ASilentRunStopsAtTheCardAndLivePlayShowsIt) {
    auto graph = MakeGraph(R"([{"type":"Pass","label":"A","links":{"next":[1]}},
                               {"type":"Card","label":"C","links":{"right":[2]}},
                               {"type":"Pass","label":"B"}])");
    Host host;
    graph->Bind(&host);
    // Steps silently from the cursor until a card holds it or the flow is over. One step is enough
    // here, since A leads straight to the card.
    while (graph->current() && !dynamic_cast<CardNode*>(graph->current())) {
        Yarrik::FlowRun::Step(*graph->current(), true);
    }
    EXPECT_EQ(host.visits, (Strings{"A silent", "C silent"}));
    EXPECT_TRUE(host.shown.empty());

    // The silent run has visited C already. Clearing the list lets the check below show that live
    // play visits it again.
    host.visits.clear();
    PlayLive(*graph);
    EXPECT_EQ(host.shown, (Strings{"C"}));
    NodeAt<CardNode>(*graph, 1).OnDecision(true);
    EXPECT_EQ(host.visits, (Strings{"C live", "B live"}));
    ASSERT_EQ(host.ends.size(), 1u);
    EXPECT_FALSE(host.ends[0].prewarm);
}

TEST(GraphTest, AStreamPlaysItsBranchesInTurnThenLeavesTheStack) {
    auto graph = MakeGraph(R"([{"type":"StreamNode","stream":[{"portName":"A"},{"portName":"B"}],
                                "links":{"A":[1],"B":[2]}},
                               {"type":"Card","label":"a"}, {"type":"Card","label":"b"}])");
    Host host;
    graph->Bind(&host);
    PlayLive(*graph);
    EXPECT_EQ(host.shown, (Strings{"a"}));
    // The stream stays on the root stack while one of its branches plays.
    EXPECT_EQ(graph->roots().size(), 1u);

    // Card a has nothing connected, so its decision ends the branch. The stream catches that end
    // and plays B, and the host hears nothing of it.
    NodeAt<CardNode>(*graph, 1).OnDecision(true);
    EXPECT_EQ(host.shown, (Strings{"a", "b"}));
    EXPECT_TRUE(host.ends.empty());

    // B was the last branch, so this end takes the stream off the stack. Its own exit is
    // unconnected too, and only now is the flow over.
    NodeAt<CardNode>(*graph, 2).OnDecision(false);
    EXPECT_TRUE(graph->roots().empty());
    EXPECT_EQ(host.ends.size(), 1u);
}

TEST(GraphTest, AnInnerStreamsExitEndIsHandledByTheStreamBelow) {
    auto graph = MakeGraph(R"([{"type":"StreamNode","stream":[{"portName":"in"},{"portName":"then"}],
                                "links":{"in":[1],"then":[3]}},
                               {"type":"StreamNode","stream":[{"portName":"only"}],"links":{"only":[2]}},
                               {"type":"Card","label":"inner"}, {"type":"Card","label":"outer"}])");
    Host host;
    graph->Bind(&host);
    PlayLive(*graph);
    // The inner stream starts within a branch of the outer one, so both are on the stack at once.
    EXPECT_EQ(graph->roots().size(), 2u);
    // One decision passes through two levels: it ends the only branch of the inner stream, whose
    // unconnected exit in turn ends the first branch of the outer one. That one then shows
    // "outer".
    NodeAt<CardNode>(*graph, 2).OnDecision(true);
    EXPECT_EQ(host.shown, (Strings{"inner", "outer"}));
    EXPECT_EQ(graph->roots().size(), 1u);
    EXPECT_TRUE(host.ends.empty());
    NodeAt<CardNode>(*graph, 3).OnDecision(true);
    EXPECT_TRUE(graph->roots().empty());
    EXPECT_EQ(host.ends.size(), 1u);
}

TEST(GraphTest, AStreamEndedInASilentRunGoesOnSilently) {
    auto graph = MakeGraph(R"([{"type":"StreamNode","stream":[{"portName":"A"},{"portName":"B"}],
                                "links":{"A":[1],"B":[2]}},
                               {"type":"Pass","label":"logic"}, {"type":"Card","label":"card"}])");
    Host host;
    graph->Bind(&host);
    // The node in branch A ends at once, so the stream moves on to B within the same step. The
    // second branch has to inherit the silent mode, or its card would be shown.
    Yarrik::FlowRun::Step(*graph->current(), true);
    EXPECT_EQ(host.visits, (Strings{"logic silent", "card silent"}));
    EXPECT_TRUE(host.shown.empty());
    EXPECT_EQ(IndexOf(graph->current()), 2);
}

// Node 0 is the outer stream. Its first branch leads to the inner stream, node 1, and on to card
// c1, node 2; its second branch leads to card c2, node 3.
constexpr const char* kTwoStreams = R"([
    {"type":"StreamNode","stream":[{"portName":"first"},{"portName":"second"}],"links":{"first":[1],"second":[3]}},
    {"type":"StreamNode","stream":[{"portName":"only"}],"links":{"only":[2]}},
    {"type":"Card","label":"c1"},
    {"type":"Card","label":"c2"}])";

TEST(GraphTest, ASavedGraphComesBackWithItsCursorRootsAndBranches) {
    auto played = MakeGraph(kTwoStreams);
    Host host;
    played->Bind(&host);
    PlayLive(*played);
    ASSERT_EQ(played->roots().size(), 2u);
    played->evaluator.SetVariable("seen", 3);
    played->timesPlayed = 4;
    const Engine::Json twoRoots = played->ToJSON();
    // The save lists the innermost root first, while roots() has it at the back. Loading has to
    // turn the order round again, which the check of roots().back() below confirms.
    EXPECT_EQ(twoRoots["rootStack"].ToText(), "[1,0]");
    EXPECT_EQ(twoRoots["currentIdx"].AsInt(), 2);

    auto restored = MakeGraph(kTwoStreams);
    restored->FromJSON(twoRoots);
    EXPECT_EQ(restored->ToJSON(), twoRoots);
    ASSERT_EQ(restored->roots().size(), 2u);
    EXPECT_EQ(restored->roots().back(), dynamic_cast<Yarrik::IRoot*>(restored->NodeAt(1)));
    EXPECT_EQ(IndexOf(restored->current()), 2);
    EXPECT_EQ(restored->evaluator.Evaluate("seen"), 3);
    EXPECT_EQ(restored->timesPlayed, 4);

    // The outer stream is on its second branch when saved: after the load,
    // the end of that branch ends the stream instead of replaying it.
    NodeAt<CardNode>(*played, 2).OnDecision(true);
    EXPECT_EQ(host.shown, (Strings{"c1", "c2"}));
    Host after;
    auto loaded = MakeGraph(kTwoStreams);
    loaded->FromJSON(played->ToJSON());
    // Binding after the load shows nothing by itself; the loaded graph just waits on c2.
    loaded->Bind(&after);
    // Branches count from zero, so 1 is the second. Had it come back as 0, the decision below
    // would play that branch again and show c2.
    EXPECT_EQ(NodeAt<ContentNodes::StreamNode>(*loaded, 0).lastPlayedBranch, 1);
    NodeAt<CardNode>(*loaded, 3).OnDecision(true);
    EXPECT_TRUE(after.shown.empty());
    EXPECT_TRUE(loaded->roots().empty());
    EXPECT_EQ(after.ends.size(), 1u);
}

// A stage whose flow has ended comes back ended, not on its root again.
TEST(GraphTest, ASaveWithoutCursorRestoresNoCursor) {
    auto graph = MakeGraph(R"([{"type":"Card","label":"c","links":{"right":[1]}}, {"type":"Pass"}])");
    graph->SetCurrent(nullptr);
    const Engine::Json saved = graph->ToJSON();
    EXPECT_EQ(saved["currentIdx"].AsInt(), -1);
    auto restored = MakeGraph(R"([{"type":"Card","label":"c","links":{"right":[1]}}, {"type":"Pass"}])");
    // The new graph stands on its root, so the load has to clear a cursor that is really there.
    ASSERT_NE(restored->current(), nullptr);
    restored->FromJSON(saved);
    EXPECT_EQ(restored->current(), nullptr);
    EXPECT_EQ(restored->ToJSON().ToText(), saved.ToText());
}

TEST(GraphTest, BadIndicesFromASaveAreSkippedWithAWarning) {
    // The graph has nodes 0 to 3 and its outer stream two branches, which makes 7, 9 and 99 out of
    // range. Index -1 in a node record is skipped without a warning. Root 2 does exist, but it is
    // a card and owns no sub-flow. In the last row only -3 is dropped, and the two valid roots
    // around it are kept.
    const struct {
        const char* record;
        const char* warning;  // empty: none
        int cursor;
        std::size_t roots;
        int branch;
    } cases[] = {
        {R"({"nodes":[{"index":7,"data":{}}]})", "node record \"7\" names no story node", 0, 0, 0},
        {R"({"nodes":[{"index":"x","data":{}}]})", "node record \"x\" names no story node", 0, 0, 0},
        {R"({"nodes":[{"index":-1,"data":{"lastPlayedBranch":1}}]})", "", 0, 0, 0},
        {R"({"nodes":[{"index":0,"data":{"lastPlayedBranch":1}}]})", "", 0, 0, 1},
        {R"({"nodes":[{"index":0,"data":{"lastPlayedBranch":99}}]})", "Saved branch \"99\"", 0, 0, 0},
        {R"({"currentIdx":9})", "cursor \"9\" names no story node", 0, 0, 0},
        {R"({"currentIdx":"2.5"})", "cursor \"2.5\" names no story node", 0, 0, 0},
        {R"({"currentIdx":2})", "", 2, 0, 0},
        {R"({"rootStack":[5]})", "root \"5\" names no node that owns a sub-flow", 0, 0, 0},
        {R"({"rootStack":[2]})", "root \"2\" names no node that owns a sub-flow", 0, 0, 0},
        {R"({"rootStack":[1,-3,0]})", "root \"-3\"", 0, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        auto graph = MakeGraph(kTwoStreams);
        // Opened after the graph is built, so the count covers only the warnings of the load.
        TestSupport::LogCapture log;
        graph->FromJSON(*Engine::Json::ParseText(c.record).value);
        if (*c.warning) {
            EXPECT_EQ(log.Warnings(), 1u);
            EXPECT_TRUE(log.Contains(c.warning));
        } else {
            EXPECT_EQ(log.Warnings(), 0u);
        }
        // A refused cursor leaves the graph on its root, node 0, where it was before the load.
        EXPECT_EQ(IndexOf(graph->current()), c.cursor);
        EXPECT_EQ(graph->roots().size(), c.roots);
        EXPECT_EQ(NodeAt<ContentNodes::StreamNode>(*graph, 0).lastPlayedBranch, c.branch);
    }
}

TEST(GraphTest, ALoopWithoutACardIsStoppedWithAWarningThatSaysWhere) {
    const struct {
        const char* name;
        std::string nodes;
        const char* bound;
    } cases[] = {
        {"a ring", R"([{"type":"Pass","label":"A","links":{"next":[1]}},{"type":"Pass","label":"B","links":{"next":[0]}}])",
         "nested steps"},
        {"a ring that doubles at every turn",
         R"([{"type":"Pass","label":"A","links":{"next":[1,2]}},{"type":"Pass","label":"B","links":{"next":[0]}},
             {"type":"Pass","label":"C","links":{"next":[0]}}])",
         "nested steps"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto graph = MakeGraph(c.nodes);
        Host host;
        graph->Bind(&host);
        TestSupport::LogCapture log;
        // Step returns false when the run was cut short.
        EXPECT_FALSE(Yarrik::FlowRun::Step(NodeAt<StoryTest::PassNode>(*graph, 0), true));
        // In the doubling ring each turn opens two paths. The stop has to hold for the whole run:
        // if only the deepest path gave up, the others would go on, each with a warning of its
        // own.
        EXPECT_EQ(log.Warnings(), 1u);
        EXPECT_TRUE(log.Contains("[FlowRun] Flow stopped at node"));
        EXPECT_TRUE(log.Contains("of graph \"test\""));
        EXPECT_TRUE(log.Contains(c.bound));
        EXPECT_LE(host.visits.size(), static_cast<std::size_t>(Yarrik::FlowRun::kMaxDepth));
        // A flow that was stopped has not ended, so the host hears of no end.
        EXPECT_TRUE(host.ends.empty());
    }
}

TEST(GraphTest, AWideRunIsStoppedAfterItsStepsAndTheNextRunStartsAfresh) {
    // Twenty levels of two nodes, each leading to both of the next level:
    // far more paths than a run may take.
    std::string nodes = "[";
    // Node 2 * level + side links to both nodes of the next level, so the visits double at each
    // level. From the root that makes 1 + 2 + 4 and so on up to 524288, or 1048575 in all, against
    // a limit of 100000 steps. The nesting is only 20 deep, so the step limit is what stops the
    // run.
    for (int level = 0; level < 20; ++level) {
        for (int side = 0; side < 2; ++side) {
            const int next = 2 * (level + 1);
            nodes += level ? "," : (side ? "," : "");
            nodes += R"({"type":"Pass","label":"n")";
            // The last level has no links, so each path that gets there runs into an unconnected
            // port.
            nodes += level < 19 ? R"(,"links":{"next":[)" + std::to_string(next) + "," + std::to_string(next + 1) + "]}}"
                                : "}";
        }
    }
    // Forty nodes come before this one, so it is node 40. Nothing links to it.
    nodes += R"(,{"type":"Pass","label":"fresh"}])";
    auto graph = MakeGraph(nodes);
    Host host;
    graph->Bind(&host);
    TestSupport::LogCapture log;
    EXPECT_FALSE(Yarrik::FlowRun::Step(*graph->root(), true));
    EXPECT_TRUE(log.Contains("more than 100000 steps"));
    EXPECT_EQ(host.visits.size(), static_cast<std::size_t>(Yarrik::FlowRun::kMaxSteps));

    // Many paths reached the last level before the stop, yet one run reports only the first end.
    EXPECT_EQ(host.ends.size(), 1u);

    host.visits.clear();
    // The steps are counted anew for each run, so this one completes and adds the second end.
    EXPECT_TRUE(Yarrik::FlowRun::Step(NodeAt<StoryTest::PassNode>(*graph, 40), true));
    EXPECT_EQ(host.visits, (Strings{"fresh silent"}));
    EXPECT_EQ(host.ends.size(), 2u);
}

TEST(GraphTest, AGraphWithoutAHostRunsAndRaisesNothing) {
    auto graph = MakeGraph(R"([{"type":"Card","label":"c","links":{"right":[1]}}, {"type":"Pass"}])");
    TestSupport::LogCapture log;
    PlayLive(*graph);
    NodeAt<CardNode>(*graph, 0).OnDecision(true);
    // Without a host the end cannot be reported, but the cursor is cleared all the same.
    EXPECT_EQ(graph->current(), nullptr);
    EXPECT_EQ(log.Warnings(), 0u);

    Host host;
    graph->Bind(&host);
    EXPECT_NE(graph->preprocessor(), nullptr);
    graph->Bind(nullptr);
    // The preprocessor is there only while a host is bound, so callers have to expect null.
    EXPECT_EQ(graph->preprocessor(), nullptr);
}

TEST(GraphTest, BindingAttachesTheHostsConstantsAndWildcards) {
    auto graph = MakeGraph(R"([{"type":"Pass"}])");
    // Set before Bind, so the text check below also shows that binding keeps the graph's own
    // variables.
    graph->evaluator.SetVariable("count", 2);
    Host host;
    graph->Bind(&host);
    EXPECT_EQ(graph->evaluator.Evaluate("Coins"), 7);
    ASSERT_NE(graph->preprocessor(), nullptr);
    // One text draws on both sources: $who$ is a wildcard of the host, $count$ a variable of the
    // graph.
    EXPECT_EQ(graph->preprocessor()->Run("$who$ has $count$"), "Anna has 2");
}

TEST(GraphTest, AnInputReadsTheFlagOfTheNodeAtItsFirstConnection) {
    auto graph = MakeGraph(R"([{"type":"Logic","inputs":[{"portName":"card"},{"portName":"text"},{"portName":"none"}]},
                               {"type":"Card","links":{"value":[[0,"card"]]}},
                               {"type":"Text","links":{"value":[[0,"text"]]}}])");
    const auto& logic = NodeAt<StoryTest::LogicNode>(*graph, 0);
    // The flag is set directly, so no decision has to run. Input "card" then reads true.
    NodeAt<CardNode>(*graph, 1).lastDecision = true;
    EXPECT_TRUE(logic.GetInputValue<bool>("card"));
    // A connected text node reads as false, as do an input without a connection and a name that
    // was not declared. The second argument replaces that false for an unconnected input.
    EXPECT_FALSE(logic.GetInputValue<bool>("text"));
    EXPECT_FALSE(logic.GetInputValue<bool>("none"));
    EXPECT_FALSE(logic.GetInputValue<bool>("missing"));
    EXPECT_TRUE(logic.GetInputValue<bool>("none", true));
}

TEST(GraphTest, ResetClearsTheRootsAndNodesAndReturnsToTheRoot) {
    auto graph = MakeGraph(kTwoStreams);
    // Playing first puts both streams on the stack and the cursor on c1, so that Reset has
    // something to undo.
    PlayLive(*graph);
    // No decision was taken, so the flag is set by hand to show that Reset reaches the nodes as
    // well.
    NodeAt<CardNode>(*graph, 2).lastDecision = true;
    graph->Reset();
    EXPECT_TRUE(graph->roots().empty());
    EXPECT_EQ(graph->current(), graph->root());
    EXPECT_FALSE(NodeAt<CardNode>(*graph, 2).lastDecision);
}

}  // namespace
