/*
 * Runs the nodes that steer a story, such as jumps, promises, stage switches and forks, and reads
 * their effect from a recording host. ThreeStages builds a bound story whose stage A has the node
 * under test as its root, and Run steps that root either live or silently. The host then holds the
 * visits, the cards shown, the ends of the flow, the trace lines and the promises, while the story
 * holds the stage and its variables. Node links are indices into the JSON list, so the position of
 * a node in the text matters.
 */
#include "story/FlowNodes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/PromiseKinds.h"
#include "core/SituationID.h"
#include "story/CardGraph.h"
#include "story/FlowRun.h"
#include "story/PromiseEvent.h"
#include "story/Story.h"
#include "story/StoryTestNodes.h"
#include "support/LogCapture.h"

namespace {

using StoryTest::MakeGraph;
using StoryTest::NodeAt;

// Also keeps every promise it is offered.
class PromiseHost : public StoryTest::Host {
public:
    // The promise is kept before the base class answers, so a refused one is recorded as well. The
    // answer itself is passed through unchanged.
    bool OnEvent(Yarrik::IYarrikEvent& event) override {
        if (auto* made = dynamic_cast<FlowNodes::PromiseEvent*>(&event)) promises.push_back(made->promise);
        return StoryTest::Host::OnEvent(event);
    }
    std::vector<Vaskor::PromisePtr> promises;
};

// A story "Fox" of the deck "Farm" with the stages A, B and C: A starts
// with `first` (node 0, its root), B and C are a card each.
struct ThreeStages {
    // `first` may contain several nodes separated by commas. The "after" node follows them all, so
    // it is node 1 behind a single node and node 2 behind two; links in the tests have to count
    // accordingly.
    explicit ThreeStages(const std::string& first) {
        story.name = "Fox";
        story.deck = "Farm";
        story.AddStage("A", MakeGraph("[" + first + R"(, {"type":"Act","label":"after"}])"));
        story.AddStage("B", MakeGraph(R"([{"type":"Card","label":"b"}])"));
        story.AddStage("C", MakeGraph(R"([{"type":"Card","label":"c"}])"));
        story.currentStage = "A";
        story.Bind(&host);
    }
    // Indices start at zero in the order of AddStage: 0 is A, 1 is B and 2 is C.
    Yarrik::Graph& stage(int index) { return *story.stages[static_cast<std::size_t>(index)].graph; }
    // This steps the root of stage A, whatever stage the story is on by then.
    void Run(bool prewarm) { Yarrik::FlowRun::Step(*stage(0).root(), prewarm); }

    // Declared before the story, so it is destroyed after the story that is bound to it.
    PromiseHost host;
    Yarrik::Story story;
};

// The promise is written even when usePromise is false, so the tests also show that the flag alone
// decides whether it is offered.
std::string Jump(int index, bool usePromise = false) {
    return R"({"type":"JumpNode","jumpIdx":)" + std::to_string(index) + R"(,"usePromise":)" +
           (usePromise ? "true" : "false") + R"(,"promise":{"type":2,"daysRemaining":3}})";
}

TEST(JumpNodeTest, TheIndexEndsTheSituationOrSwitchesStage) {
    // Index 0 ends the situation, and 1 ends it and completes the story. Other values name stage
    // jumpIdx - 2, counted from zero: 3 leads to 1, which is B, and 4 to C. So -1 asks for stage
    // -3 and 5 for stage 3, and both are traced and change nothing.
    const struct {
        int jumpIdx;
        const char* stage;
        std::size_t ends;
        bool completed;
        bool cursorOnJump;
        std::vector<std::string> shown;
        const char* trace;
    } cases[] = {
        {0, "A", 1, false, false, {}, nullptr},
        {1, "A", 1, true, false, {}, nullptr},
        {3, "B", 0, false, true, {"b"}, nullptr},
        {4, "C", 0, false, true, {"c"}, nullptr},
        {-1, "A", 0, false, true, {}, "[JumpNode] Cannot switch to stage -3: the story has 3 stages."},
        {5, "A", 0, false, true, {}, "[JumpNode] Cannot switch to stage 3: the story has 3 stages."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.jumpIdx);
        ThreeStages fox(Jump(c.jumpIdx));
        fox.Run(false);
        EXPECT_EQ(fox.story.currentStage, c.stage);
        EXPECT_EQ(fox.host.ends.size(), c.ends);
        EXPECT_EQ(fox.story.completed, c.completed);
        // An end takes the cursor off the jump, while a switch, even a failed one, leaves it there
        // in the old stage.
        EXPECT_EQ(fox.stage(0).current() == fox.stage(0).root(), c.cursorOnJump);
        // A live jump runs the new stage within the same step, so its card is already on show
        // here.
        EXPECT_EQ(fox.host.shown, c.shown);
        if (c.trace) {
            ASSERT_EQ(fox.host.engineLines.size(), 1u);
            EXPECT_EQ(fox.host.engineLines[0], c.trace);
        }
        EXPECT_TRUE(fox.host.promises.empty());
    }
}

TEST(JumpNodeTest, TheNewStageStartsOverAndCountsAStart) {
    ThreeStages fox(Jump(3));
    Yarrik::Graph& b = fox.stage(1);
    b.timesPlayed = 2;
    // Without a cursor B looks like a stage that has ended, so finding it on its root afterwards
    // shows that the jump restarted it.
    b.SetCurrent(nullptr);
    fox.Run(true);
    EXPECT_EQ(b.timesPlayed, 3);
    EXPECT_EQ(b.current(), b.root());
    // In a silent run the jump still goes on into B, but its card is only visited and not shown.
    EXPECT_EQ(fox.host.visits, std::vector<std::string>{"b silent"});
}

TEST(JumpNodeTest, WithAPromiseTheStoryEndsAndComesBackLaterInBothRuns) {
    for (bool prewarm : {true, false}) {
        SCOPED_TRACE(prewarm);
        ThreeStages fox(Jump(3, true));
        Yarrik::Graph& b = fox.stage(1);
        b.SetCurrent(nullptr);
        fox.Run(prewarm);
        EXPECT_EQ(fox.story.currentStage, "B");
        EXPECT_EQ(b.current(), b.root());
        // The stage is made ready but not started, so no start is counted yet; the plain jump
        // above does count one.
        EXPECT_EQ(b.timesPlayed, 0);
        EXPECT_TRUE(fox.host.visits.empty());
        // The run ends with the flow, so a silent run does not go on into B.
        ASSERT_EQ(fox.host.ends.size(), 1u);
        EXPECT_EQ(fox.host.ends[0].prewarm, prewarm);
        EXPECT_EQ(fox.stage(0).current(), nullptr);
        ASSERT_EQ(fox.host.promises.size(), 1u);
        const Vaskor::IPromise& promise = *fox.host.promises[0];
        EXPECT_EQ(promise.type, Vaskor::IPromise::Type::DayEnd);
        EXPECT_EQ(dynamic_cast<const Vaskor::DayEndPromise&>(promise).daysRemaining, 3);
        ASSERT_TRUE(promise.situation);
        EXPECT_EQ(promise.situation->type, Vaskor::ISituation::Type::Story);
        EXPECT_EQ(promise.situation->deckID, "Farm");
        EXPECT_EQ(promise.situation->id, "Fox");
        // Neither the promise nor the test sets a weight, so this is the story's own.
        EXPECT_EQ(promise.situation->baseWeight, 5);
    }
}

TEST(JumpNodeTest, OutsideAStoryItOnlyTraces) {
    StoryTest::Host host;
    // The graph is bound to the host directly, with no story around it, so there are no stages to
    // switch between. The jump leaves a trace line and does not end the flow.
    auto graph = MakeGraph("[" + Jump(3) + "]");
    graph->Bind(&host);
    Yarrik::FlowRun::Step(*graph->root(), false);
    EXPECT_EQ(host.engineLines, std::vector<std::string>{"[JumpNode] No parent story to switch stage on."});
    EXPECT_TRUE(host.ends.empty());
}

TEST(PromiseNodeTest, ThePromiseNamesTheStoryAndGoesOnWhenTaken) {
    // A weight of -1 or none at all falls back to the story's 5, while 12 is taken as given. In
    // the third case the host refuses: the promise was offered, but the exit is not followed. An
    // unknown type offers nothing, warns and does not go on either.
    const struct {
        const char* promise;
        bool answer;
        int baseWeight;
        std::size_t promises;
        std::vector<std::string> visits;
        const char* warning;
    } cases[] = {
        {R"({"type":2,"promisedWeight":-1})", true, 5, 1, {"after live"}, nullptr},
        {R"({"type":2,"promisedWeight":12})", true, 12, 1, {"after live"}, nullptr},
        {R"({"type":2})", false, 5, 1, {}, nullptr},
        {R"({"type":99})", true, 0, 0, {}, "[PromiseNode] node 0 (PromiseNode) has no promise of a known type"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.promise);
        TestSupport::LogCapture log;
        ThreeStages fox(std::string(R"({"type":"PromiseNode","links":{"exit":[1]},"promise":)") + c.promise + "}");
        fox.host.answer = c.answer;
        fox.Run(false);
        EXPECT_EQ(fox.host.visits, c.visits);
        ASSERT_EQ(fox.host.promises.size(), c.promises);
        if (c.promises) {
            EXPECT_EQ(fox.host.promises[0]->situation->baseWeight, c.baseWeight);
            EXPECT_EQ(fox.host.promises[0]->situation->deckID, "Farm");
        }
        if (c.warning) {
            EXPECT_TRUE(log.Contains(c.warning));
        }
    }
}

// A scripted person's graph that does nothing of its own.
class PlainCardGraph : public Vaskor::CardGraph {
public:
    void ResetVariables() override {}
    void Begin() override {}
    void TriggerCurrent() override {}
    void Advance(bool /*right*/) override {}
};

TEST(PromiseNodeTest, ACardGraphPromisesItsScriptedPersonAgain) {
    // A negative promised weight falls back to the graph's initialWeight of 4, and 9 replaces it.
    // The promised situation takes its deck from SetOwnerDeck and its id from the graph's name.
    for (int promisedWeight : {-1, 9}) {
        SCOPED_TRACE(promisedWeight);
        PromiseHost host;
        PlainCardGraph graph;
        graph.name = "Town Crier";
        graph.SetOwnerDeck("Town");
        graph.initialWeight = 4;
        StoryTest::Fill(graph, R"([{"type":"PromiseNode","promise":{"type":2,"promisedWeight":)" +
                                   std::to_string(promisedWeight) + "}}]");
        graph.Bind(&host);
        Yarrik::FlowRun::Step(*graph.root(), false);
        ASSERT_EQ(host.promises.size(), 1u);
        const Vaskor::SituationID& situation = *host.promises[0]->situation;
        EXPECT_EQ(situation.type, Vaskor::ISituation::Type::Scripted);
        EXPECT_EQ(situation.deckID, "Town");
        EXPECT_EQ(situation.id, "Town Crier");
        EXPECT_EQ(situation.baseWeight, promisedWeight < 0 ? 4 : promisedWeight);
    }
}

TEST(StageNodeTest, SwitchingStartsTheNewStageOver) {
    ThreeStages fox(R"({"type":"StageNode","stage":"B"})");
    Yarrik::Graph& b = fox.stage(1);
    b.SetCurrent(nullptr);
    fox.Run(false);
    EXPECT_EQ(fox.story.currentStage, "B");
    EXPECT_EQ(b.current(), b.root());
    EXPECT_EQ(b.context(), &fox.host);
    // Unlike a live jump, this node only switches: B waits on its root and its card is not shown.
    EXPECT_TRUE(fox.host.shown.empty());
}

TEST(StageNodeTest, TheSameStageOrAMissingOneChangesNothing) {
    // Naming the stage the story is already on is no error and leaves no trace. In both cases the
    // cursor stays on the node.
    const struct {
        const char* stage;
        const char* trace;
    } cases[] = {
        {"A", nullptr},
        {"Z", "[StageNode] Cannot trigger next stage: Z - the story has no such stage."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        ThreeStages fox(std::string(R"({"type":"StageNode","stage":")") + c.stage + R"("})");
        Yarrik::Graph& a = fox.stage(0);
        fox.Run(false);
        EXPECT_EQ(fox.story.currentStage, "A");
        EXPECT_EQ(a.current(), a.root());
        if (c.trace) {
            EXPECT_EQ(fox.host.engineLines, std::vector<std::string>{c.trace});
        }
    }
}

TEST(StageSelectNodeTest, TakesTheEntryOfTheStageVariableCutToAnInt) {
    // The value 2.9 is cut to 2 and takes p2. A value without an entry, such as 7, triggers
    // nothing and gives no warning. When the variable is missing, the node warns and the branch
    // for 0 runs.
    const struct {
        const char* assignment;
        std::vector<std::string> visits;
        bool warning;
    } cases[] = {
        {"stage = 2.9", {"two live"}, false},
        {"stage = 1", {"one live"}, false},
        {"stage = 7", {}, false},
        {"", {"zero live"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.assignment);
        TestSupport::LogCapture log;
        ThreeStages fox(R"({"type":"StageSelectNode","stages":[{"portName":"p0","value":0},)"
                        R"({"portName":"p1","value":1},{"portName":"p2","value":2}],)"
                        R"("links":{"p0":[1],"p1":[2],"p2":[3]}}, {"type":"Act","label":"zero"},)"
                        R"({"type":"Act","label":"one"}, {"type":"Act","label":"two"})");
        // The variable belongs to the story's evaluator, not to that of the stage graph, and has
        // to be set before the run.
        if (*c.assignment) fox.story.evaluator.ParseAssignment(c.assignment);
        fox.Run(false);
        EXPECT_EQ(fox.host.visits, c.visits);
        EXPECT_EQ(log.Contains("[StageSelectNode] Cannot find \"stage\" variable."), c.warning);
    }
}

TEST(StageSetNodeTest, SetsTheStoryStageVariable) {
    ThreeStages fox(R"({"type":"StageSetNode","stage":4,"links":{"exit":[1]}})");
    fox.Run(true);
    EXPECT_EQ(fox.story.evaluator.GetVariableInt("stage"), 4);
    // The stage graph has an evaluator of its own, which must not receive the variable.
    EXPECT_FALSE(fox.stage(0).evaluator.GetVariableInt("stage"));
    EXPECT_EQ(fox.host.visits, std::vector<std::string>{"after silent"});
}

TEST(TimesPlayedForkNodeTest, OnlyTheFirstPlayTakesFirstTime) {
    // The count is already 1 during the first play, so 1 takes firstTime, while 0 and 2 leave
    // through defaultExit to "after", which is node 2 here.
    for (int timesPlayed : {0, 1, 2}) {
        SCOPED_TRACE(timesPlayed);
        ThreeStages fox(R"({"type":"TimesPlayedForkNode","links":{"firstTime":[1],"defaultExit":[2]}},)"
                        R"({"type":"Act","label":"first"})");
        fox.stage(0).timesPlayed = timesPlayed;
        fox.Run(false);
        EXPECT_EQ(fox.host.visits, std::vector<std::string>{timesPlayed == 1 ? "first live" : "after live"});
    }
}

}  // namespace
