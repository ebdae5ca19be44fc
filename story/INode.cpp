/*
 * Moves the flow between nodes: the far end of a connection is cast to a story node and stepped
 * through FlowRun, while ends and cursor changes go to the owning graph.
 */
#include "story/INode.h"

#include "engine/Log.h"
#include "story/FlowRun.h"
#include "story/Graph.h"

namespace Yarrik::Nodes {

void INode::Init() { SetDisplayName("INode"); }

void INode::Propagate(const Graphs::Port* port, bool prewarm) {
    FlowRun::Scope scope;
    if (FlowRun::Stopped()) return;
    // An output name that ContinueAt cannot find arrives here as null, so it ends the flow instead
    // of failing.
    if (!port || !port->IsConnected()) {
        if (Graph* owner = graph()) owner->OnFlowEnded(prewarm);
        return;
    }
    for (const Graphs::Port* far : port->connections()) {
        INode* next = dynamic_cast<INode*>(far->node());
        if (!next) {
            Engine::Log::Warning("[INode] " + Describe() + " leads to " + far->node()->Describe() +
                                 ", which is not a story node; it is skipped.");
            continue;
        }
        // A false result leaves the loop, so the connections after this one are not stepped.
        if (!FlowRun::Step(*next, prewarm)) return;
    }
}

Engine::Json INode::ToJSON() const { return Engine::Json::MakeObject(); }

Graph* INode::graph() const { return dynamic_cast<Graph*>(owner()); }

void INode::SetCurrent() {
    if (Graph* owner = graph()) owner->SetCurrent(this);
}

}  // namespace Yarrik::Nodes
