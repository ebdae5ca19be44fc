/*
 * Runs small story graphs written as JSON and compares the trail they leave in a recording host
 * with the expected one. The node under test stands at index 0 and its links lead by index to Act
 * nodes, whose label plus "live" or "silent" lands in the host's visits. Evaluation messages land
 * in the same list, so it also shows the order in which things happened. A flow that finds no way
 * on is counted in the host's ends instead.
 */
#include "story/OperationNodes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "story/FlowRun.h"
#include "story/Story.h"
#include "story/StoryTestNodes.h"

namespace {

using StoryTest::MakeGraph;
using StoryTest::NodeAt;

// One graph bound to a recording host, run live from its root.
struct Bound {
    explicit Bound(const std::string& nodes) : graph(MakeGraph(nodes)) { graph->Bind(&host); }
    void Run() { Yarrik::FlowRun::Step(*graph->root(), false); }
    // Declared before the graph, so it is destroyed after the graph that was bound to it.
    StoryTest::Host host;
    std::unique_ptr<Yarrik::Graph> graph;
};

// NaN compares unequal to zero, so a plain test against zero would take 0/0 for true; the first
// row guards against that. A condition with an unknown variable also takes the false branch.
TEST(ConditionNodeTest, HoldsWhenNeitherZeroNorNotANumber) {
    const struct {
        const char* condition;
        const char* taken;
        const char* trace;
    } cases[] = {
        {"0/0", "no live", "Evaluate: 0/0 is NaN"},
        {"0.5", "yes live", "Evaluate: 0.5 is 0.5"},
        {"0", "no live", "Evaluate: 0 is 0"},
        {"2 = 2", "yes live", "Evaluate: 2 = 2 is 1"},
        {"unknown + 1", "no live", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.condition);
        Bound run(std::string(R"([{"type":"ConditionNode","condition":")") + c.condition +
                  R"(","links":{"onTrue":[1],"onFalse":[2]}},{"type":"Act","label":"yes"},{"type":"Act","label":"no"}])");
        run.Run();
        ASSERT_EQ(run.host.visits.size(), 2u);
        // A null trace leaves the wording of the message open, but the size check above still
        // demands that one was recorded before the visit.
        if (c.trace) {
            EXPECT_EQ(run.host.visits[0], c.trace);
        }
        EXPECT_EQ(run.host.visits[1], c.taken);
    }
}

// In the first row both conditions would hold, and the missing message for the second shows that
// it was not evaluated. When none holds, as with 0 and x, no Act is visited and the flow ends
// once. The messages give True or False here, not the number a ConditionNode reports.
TEST(ConditionListNodeTest, TakesTheFirstThatHoldsAndEvaluatesNoFurther) {
    const struct {
        const char* first;
        const char* second;
        std::vector<std::string> visits;
        std::size_t ends;
    } cases[] = {
        {"1", "1", {"Evaluate: 1 is True", "a live"}, 0},
        {"0/0", "3 > 2", {"Evaluate: 0/0 is False", "Evaluate: 3 > 2 is True", "b live"}, 0},
        {"0", "x", {"Evaluate: 0 is False", "Evaluate: x is False"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        Bound run(std::string(R"([{"type":"ConditionListNode","conditions":[{"portName":"pa","expression":")") +
                  c.first + R"("},{"portName":"pb","expression":")" + c.second +
                  R"("}],"links":{"pa":[1],"pb":[2]}},{"type":"Act","label":"a"},{"type":"Act","label":"b"}])");
        run.Run();
        EXPECT_EQ(run.host.visits, c.visits);
        EXPECT_EQ(run.host.ends.size(), c.ends);
    }
}

// Operation 1 adds one, 2 takes one away and 0 leaves the value alone, though a missing counter
// then still reads as 0. Starting from 2.7, adding one must read as 3: the fraction is dropped,
// where rounding would give 4.
TEST(CounterNodeTest, StepsTheCounterAMissingOneCountingAsZero) {
    const struct {
        const char* start;  // an assignment, or empty for no variable
        int operation;
        int expected;
    } cases[] = {
        {"", 2, -1}, {"", 1, 1}, {"", 0, 0}, {"n = 4", 1, 5}, {"n = 4", 2, 3}, {"n = 4", 0, 0}, {"n = 2.7", 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " op " + std::to_string(c.operation));
        Bound run(R"([{"type":"CounterNode","counterName":"n","operation":)" + std::to_string(c.operation) +
                  R"(,"links":{"next":[1]}},{"type":"Act","label":"on"}])");
        // Must come before the run, since the node steps whatever value the evaluator holds at
        // that moment.
        if (*c.start) run.graph->evaluator.ParseAssignment(c.start);
        run.Run();
        EXPECT_EQ(run.graph->evaluator.GetVariableInt("n"), c.expected);
        EXPECT_EQ(run.host.visits, std::vector<std::string>{"on live"});
    }
}

// The run is silent, and the assignment is still carried out: a silent run must leave the same
// variables behind as live play.
TEST(AssignmentNodeTest, WritesTheStoryVariablesInAStoryStage) {
    StoryTest::Host host;
    Yarrik::Story story;
    story.name = "Fox";
    story.AddStage("A", MakeGraph(R"([{"type":"AssignmentNode","assignment":"k = 2 + 1","links":{"next":[1]}},)"
                                  R"({"type":"Act","label":"on"}])"));
    story.currentStage = "A";
    story.Bind(&host);
    Yarrik::FlowRun::Step(*story.stage()->root(), true);
    EXPECT_EQ(story.evaluator.GetVariableInt("k"), 3);
    // The stage has an evaluator of its own, and it must not receive the variable when the graph
    // belongs to a story.
    EXPECT_FALSE(story.stage()->evaluator.GetVariableInt("k"));
    EXPECT_EQ(host.visits, (std::vector<std::string>{"Assignment: k = 2 + 1", "on silent"}));
}

// A value set is matched to the inputs by position. With a true and b false, [true,true] fails and
// [true,false] matches, so P2 is taken; when two rows match, the earlier one wins. No match leads
// to the default exit, but an empty output list ends the flow even though that exit is linked.
TEST(LogicNodeTest, TheFirstOutputMatchingTheInputsIsTaken) {
    const char* kBoth = R"("P1":[1],"P2":[2],"defaultExit":[3])";
    const struct {
        const char* name;
        bool a;
        bool b;
        const char* outputs;
        const char* links;
        std::vector<std::string> visits;
        std::size_t ends;
    } cases[] = {
        {"second row", true, false,
         R"([{"valueSet":[true,true],"portName":"P1"},{"valueSet":[true,false],"portName":"P2"}])", kBoth, {"p2 live"}, 0},
        {"first of two matching", true, true,
         R"([{"valueSet":[true,true],"portName":"P1"},{"valueSet":[true,true],"portName":"P2"}])", kBoth, {"p1 live"}, 0},
        {"no match", false, false, R"([{"valueSet":[true,true],"portName":"P1"}])", R"("P1":[1],"defaultExit":[3])",
         {"default live"}, 0},
        {"no outputs", true, true, "[]", R"("defaultExit":[3])", {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bound run(std::string(R"([{"type":"LogicNode","inputs":[{"portName":"a"},{"portName":"b"}],"outputs":)") +
                  c.outputs +
                  R"(,"links":{)" + c.links + R"(}},{"type":"Act","label":"p1"},)"
                  R"({"type":"Act","label":"p2"},{"type":"Act","label":"default"},)"
                  R"({"type":"Card","label":"ca","links":{"value":[[0,"a"]]}},)"
                  R"({"type":"Card","label":"cb","links":{"value":[[0,"b"]]}}])");
        // Nodes 4 and 5 are the cards, whose value ports link back to inputs a and b of node 0.
        // Their decisions have to be set before the run, because the LogicNode draws on them while
        // it runs.
        StoryTest::NodeAt<StoryTest::CardNode>(*run.graph, 4).lastDecision = c.a;
        StoryTest::NodeAt<StoryTest::CardNode>(*run.graph, 5).lastDecision = c.b;
        run.Run();
        EXPECT_EQ(run.host.visits, c.visits);
        EXPECT_EQ(run.host.ends.size(), c.ends);
    }
}

// Having no inputs wins over having no outputs: the default exit is taken here, while the same
// empty output list ends the flow once there are inputs.
TEST(LogicNodeTest, WithoutInputsItTakesTheDefaultAndUnconnectedInputsReadFalse) {
    Bound none(R"([{"type":"LogicNode","outputs":[],"links":{"defaultExit":[1]}},{"type":"Act","label":"default"}])");
    none.Run();
    EXPECT_EQ(none.host.visits, std::vector<std::string>{"default live"});

    // The input carries "value": true but has no link. The flow reaches P, whose set is [false],
    // so the written value does not count.
    Bound loose(R"([{"type":"LogicNode","inputs":[{"portName":"a","value":true}],)"
                R"("outputs":[{"valueSet":[false],"portName":"P"}],"links":{"P":[1]}},{"type":"Act","label":"p"}])");
    loose.Run();
    EXPECT_EQ(loose.host.visits, std::vector<std::string>{"p live"});
}

}  // namespace
