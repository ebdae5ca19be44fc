#include "story/GameEventNode.h"

#include "core/GameEventInterrupt.h"
#include "story/Graph.h"
#include "story/ScriptEvents.h"

namespace ScriptNodes {

void GameEventNode::Declare(Graphs::Fields& fields) {
    fields.Input("previous");
    // "type" names the node type in an asset, so the kind has its own key.
    fields.Enum("eventType", type, kTypeCount);
    fields.Enum("point", point, kPointCount);
    fields.Value("id", id);
    fields.Value("triggersEnding", triggersEnding);
    fields.Value("endingID", endingID);
    fields.Output("next");
}

std::any GameEventNode::GetValue(const Graphs::Port& /*port*/) const { return std::string("VaskorEvent"); }

void GameEventNode::Trigger(bool prewarm) {
    Yarrik::Graph* owner = graph();
    if (!owner) return;
    if (prewarm) {
        SetCurrent();
        return;
    }
    owner->SetCurrent(nullptr);
    Vaskor::GameEventInterrupt interrupt;
    interrupt.type = type;
    interrupt.id = id;
    interrupt.triggersEnding = triggersEnding;
    interrupt.endingId = endingID;
    // The host calls the continuation once the event is queued, or after it
    // played; either way a run of its own.
    GameEventEvent event(interrupt, point, [this] { ContinueAt("next", false); });
    owner->RaiseEvent(event);
}

}  // namespace ScriptNodes
