/*
 * Lets a story graph act on the game around it: two nodes raise events through their graph, and
 * the third reaches the Game's tutorials directly through the graph's context. How a refused event
 * is treated differs: EventNode logs it and goes on, while TimeNode lets the flow end there.
 */
#include "story/ScriptNodes.h"

#include "core/Game.h"
#include "story/Graph.h"
#include "story/IYarrikContext.h"
#include "story/ScriptEvents.h"

namespace ScriptNodes {

void EventNode::Declare(Graphs::Fields& fields) {
    fields.Input("previous");
    fields.Value("eventName", eventName);
    fields.Output("next");
}

std::any EventNode::GetValue(const Graphs::Port& /*port*/) const { return eventName; }

void EventNode::Trigger(bool prewarm) {
    Yarrik::Graph* owner = graph();
    if (!owner) return;
    if (prewarm) {
        SetCurrent();
        return;
    }
    // An empty name raises nothing, yet the flow still goes on at "next".
    if (!eventName.empty()) {
        StringEvent event(eventName);
        if (!owner->RaiseEvent(event)) owner->Log("[EventNode] Event " + eventName + " not consumed.");
    }
    ContinueAt("next", prewarm);
}

void TimeNode::Declare(Graphs::Fields& fields) {
    fields.Input("previous");
    fields.Value("setPaused", setPaused);
    fields.Output("next");
}

void TimeNode::Trigger(bool prewarm) {
    Yarrik::Graph* owner = graph();
    if (!owner) return;
    TimeEvent event(setPaused);
    // prewarm is passed along, so a silent run stays silent after the pause.
    if (owner->RaiseEvent(event)) ContinueAt("next", prewarm);
}

void TutorialNode::Declare(Graphs::Fields& fields) {
    fields.Input("previous");
    fields.Enum("step", step, Vaskor::Tutorials::kStepCount);
}

void TutorialNode::Trigger(bool /*prewarm*/) {
    const Yarrik::Graph* owner = graph();
    auto* game = owner ? dynamic_cast<Vaskor::Game*>(owner->context()) : nullptr;
    // Under a host that is not the Game, or without tutorials, the step is silently not recorded.
    if (game && game->tutorials) game->tutorials->Complete(step);
}

}  // namespace ScriptNodes
