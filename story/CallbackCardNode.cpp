/*
 * Parks the flow on a card until the host reports that the player has done the requested action.
 */
#include "story/CallbackCardNode.h"

#include "story/FlowRun.h"
#include "story/Graph.h"

namespace ContentNodes {

void CallbackCardNode::Declare(Graphs::Fields& fields) {
    fields.Input("enter");
    fields.Value("line", line);
    fields.Value("callbackID", callbackID);
    fields.Output("exit");
}

void CallbackCardNode::Trigger(bool prewarm) {
    // Taken in silent runs too, so CardGraph::Begin finds the cursor resting here and stops.
    SetCurrent();
    if (prewarm) return;
    CallbackCardEvent event(this);
    if (Yarrik::Graph* owner = graph()) owner->RaiseEvent(event);
}

void CallbackCardNode::CallbackFulfilled() {
    Yarrik::FlowRun::Scope run;
    ContinueAt("exit", false);
}

}  // namespace ContentNodes
