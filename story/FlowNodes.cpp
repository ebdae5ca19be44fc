/*
 * Moves a story between stages, branches on its state and ends or promises situations. Init reads
 * the authored promise; Trigger then works on the graph that owns the node: its cursor, the
 * story's currentStage, or the evaluator variable that StageSetNode writes and StageSelectNode
 * reads. Flow goes on through ContinueAt or, for a jump, FlowRun::Step on the other stage's
 * cursor, and ends through ReportFlowEnd.
 */
#include "story/FlowNodes.h"

#include <memory>
#include <stdexcept>

#include "core/SituationID.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "story/CardGraph.h"
#include "story/FlowRun.h"
#include "story/Graph.h"
#include "story/PromiseEvent.h"
#include "story/Story.h"

namespace FlowNodes {

using Yarrik::Graph;

// Clears the old promise first, so a second reading cannot leave a stale one. Null data counts as
// no promise authored and passes without a warning; data that is not an object or has an unknown
// type leaves the promise null.
void PromiseMaker::ReadPromise(const Yarrik::Nodes::INode& node) {
    promise = nullptr;
    if (promiseData.IsNull()) return;
    const int type = promiseData["type"].AsInt();
    promise = promiseData.IsObject() ? Vaskor::IPromise::Spawn(static_cast<Vaskor::IPromise::Type>(type)) : nullptr;
    if (!promise) {
        Engine::Log::Warning("[" + node.typeName() + "] " + node.Describe() + " has no promise of a known type: " +
                             promiseData.ToText());
        return;
    }
    promise->FromJSON(promiseData);
    // Dropped after FromJSON, so a situation in the authored data does not stay; RaisePromise sets
    // one on each clone.
    promise->situation = nullptr;
}

bool PromiseMaker::RaisePromise(const Yarrik::Nodes::INode& node) const {
    Graph* graph = node.graph();
    if (!graph) return false;
    if (!promise) {
        graph->Log("[" + node.typeName() + "] " + node.Describe() + " has no promise to make.");
        return false;
    }
    auto situation = std::make_shared<Vaskor::SituationID>();
    // A negative promisedWeight gives way to the weight of the story or card graph. With -1 and a
    // story weight of 5 the promise gets 5, while 0 stays 0.
    situation->baseWeight = promise->promisedWeight;
    if (const Yarrik::Story* story = graph->parentStory) {
        situation->type = Vaskor::ISituation::Type::Story;
        situation->deckID = story->deck;
        situation->id = story->name;
        if (situation->baseWeight < 0) situation->baseWeight = story->weight;
    } else if (const auto* cardGraph = dynamic_cast<const Vaskor::CardGraph*>(graph)) {
        // A scripted person's graph promises the person's own situation.
        situation->type = Vaskor::ISituation::Type::Scripted;
        situation->deckID = cardGraph->deck;
        situation->id = cardGraph->name;
        if (situation->baseWeight < 0) situation->baseWeight = cardGraph->initialWeight;
    } else {
        graph->Log("[" + node.typeName() + "] " + graph->Describe() + " has no situation to promise.");
        return false;
    }
    // The node keeps its own promise without a situation and can raise it again; each event owns a
    // clone.
    Vaskor::PromisePtr copy = promise->Clone();
    copy->situation = std::move(situation);
    PromiseEvent event(std::move(copy));
    return graph->RaiseEvent(event);
}

void JumpNode::Declare(Graphs::Fields& fields) {
    fields.Input("enter");
    fields.Value("jumpIdx", jumpIdx);
    fields.Value("usePromise", usePromise);
    fields.Value("promise", promiseData);
}

void JumpNode::Init() {
    SetDisplayName("Jump");
    ReadPromise(*this);
}

void JumpNode::Trigger(bool prewarm) {
    Graph* owner = graph();
    if (!owner) return;
    Yarrik::Story* story = owner->parentStory;
    if (!story) {
        owner->Log("[JumpNode] No parent story to switch stage on.");
        return;
    }
    SetCurrent();
    if (jumpIdx == 0 || jumpIdx == 1) {
        owner->SetCurrent(nullptr);
        // Set before the end is reported, so the host already finds the story completed while it
        // handles the event.
        if (jumpIdx == 1) story->SetCompleted(true);
        owner->ReportFlowEnd(prewarm);
        return;
    }
    // Values from 2 up count stages from 0: 3 gives index 1, the second stage, and the default -1
    // gives -3, which the check refuses before the story is changed.
    const int stageIndex = jumpIdx - 2;
    if (stageIndex < 0 || static_cast<std::size_t>(stageIndex) >= story->stages.size() ||
        !story->stages[static_cast<std::size_t>(stageIndex)].graph) {
        owner->Log("[JumpNode] Cannot switch to stage " + Engine::FormatInt(stageIndex) + ": the story has " +
                   Engine::FormatInt(static_cast<std::int64_t>(story->stages.size())) + " stages.");
        return;
    }
    Yarrik::Story::Stage& next = story->stages[static_cast<std::size_t>(stageIndex)];
    story->currentStage = next.name;
    Graph& stage = *next.graph;
    stage.Reset();
    if (!usePromise) {
        // Raised before the first step, because a TimesPlayedForkNode reads it during that step:
        // going from 0 to 1 makes this the first time. The promise branch does not count a play.
        ++stage.timesPlayed;
        if (Yarrik::Nodes::INode* start = stage.current()) Yarrik::FlowRun::Step(*start, prewarm);
        return;
    }
    RaisePromise(*this);
    // The situation ends here and the story comes back with the promise. In
    // a silent run too: the situation being prepared must not go on into the
    // new stage, so its run ends with the flow. A jump into its own stage
    // keeps the cursor on the root it was reset to, where the promised
    // situation starts.
    if (owner != &stage) owner->SetCurrent(nullptr);
    owner->ReportFlowEnd(prewarm);
}

void PromiseNode::Declare(Graphs::Fields& fields) {
    fields.Input("enter");
    fields.Value("promise", promiseData);
    fields.Output("exit");
}

void PromiseNode::Init() {
    SetDisplayName("Promise");
    ReadPromise(*this);
}

void PromiseNode::Trigger(bool prewarm) {
    if (RaisePromise(*this)) ContinueAt("exit", prewarm);
}

void StageNode::Declare(Graphs::Fields& fields) {
    fields.Input("enter");
    fields.Value("stage", stage);
}

void StageNode::Trigger(bool /*prewarm*/) {
    Graph* owner = graph();
    if (!owner) return;
    Yarrik::Story* story = owner->parentStory;
    if (!story) {
        owner->Log("[StageNode] No parent story to switch stage on.");
        return;
    }
    // Naming the stage that is already current does nothing; it is not reset.
    if (story->currentStage == stage) return;
    Graph* next = story->GetStageGraph(stage);
    if (!next) {
        owner->Log("[StageNode] Cannot trigger next stage: " + stage + " - the story has no such stage.");
        return;
    }
    story->currentStage = stage;
    // The new stage starts over: a cursor left behind by an earlier visit
    // would otherwise be resumed, or, cleared, leave nothing to play.
    next->Reset();
    // Attaches the constants again and rebuilds the preprocessor with its wildcards. No node of
    // the stage is triggered here, and timesPlayed is not raised.
    next->Bind(next->context());
}

void StageSelectNode::Declare(Graphs::Fields& fields) {
    fields.Input("previous");
    fields.PortList("stages", stages, Graphs::Port::Direction::Output);
}

void StageSelectNode::Trigger(bool prewarm) {
    Graph* owner = graph();
    if (!owner) return;
    std::optional<int> value = owner->NodeEvaluator().GetVariableInt("stage");
    if (!value) {
        Engine::Log::Warning("[StageSelectNode] Cannot find \"stage\" variable.");
        value = 0;
    }
    for (const StageInfo& entry : stages) {
        // The first match wins when two entries share a value; a missing variable was taken as 0.
        if (entry.value == *value) return ContinueAt(entry.portName, prewarm);
    }
    Propagate(nullptr, prewarm);
}

void StageSetNode::Declare(Graphs::Fields& fields) {
    fields.Input("enter");
    fields.Value("stage", stage);
    fields.Output("exit");
}

void StageSetNode::Trigger(bool prewarm) {
    // With a parent story this is the story's evaluator, so a StageSelectNode in another stage
    // reads the same variable.
    if (Graph* owner = graph()) owner->NodeEvaluator().SetVariable("stage", stage);
    ContinueAt("exit", prewarm);
}

void TimesPlayedForkNode::Declare(Graphs::Fields& fields) {
    fields.Input("enter");
    fields.Output("firstTime");
    fields.Output("defaultExit");
}

void TimesPlayedForkNode::Trigger(bool prewarm) {
    const Graph* owner = graph();
    // Exactly 1 counts as the first time; 0, or a node without a graph, goes to defaultExit.
    ContinueAt(owner && owner->timesPlayed == 1 ? "firstTime" : "defaultExit", prewarm);
}

}  // namespace FlowNodes
