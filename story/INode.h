#pragma once
// The base of every story-graph node.
//
// A node acts when the flow reaches it (Trigger) and hands the flow on along
// one of its output ports (Propagate): every connection of the port is
// triggered in connection order, depth first, each as a step of the current
// run (FlowRun), even when an earlier one took the cursor; a null or
// unconnected port ends the flow of the node's graph (Graph::OnFlowEnded).
// prewarm is true in a silent run, which only advances the graph to where
// live play must begin, and false in a live run, which presents and acts.
//
// A node takes the cursor with SetCurrent; the flow then waits there until
// something outside continues it. Reset clears a node's run state; ToJSON
// and FromJSON are its save record (empty by default).

#include <string_view>

#include "engine/Json.h"
#include "story/graph/Node.h"

namespace Yarrik {
class Graph;
}

namespace Yarrik::Nodes {

class INode : public Graphs::Node {
public:
    // Sets the display name "INode"; each node type sets its own.
    void Init() override;

    virtual void Trigger(bool prewarm) = 0;
    // Hands the flow on along the port, one of this node's outputs, or ends
    // the flow when the port is null or unconnected.
    virtual void Propagate(const Graphs::Port* port, bool prewarm);
    virtual void Reset() {}
    virtual Engine::Json ToJSON() const;
    virtual void FromJSON(const Engine::Json& /*node*/) {}

    // Propagate along the output port of that name (null when there is none).
    void ContinueAt(std::string_view outputName, bool prewarm) { Propagate(GetOutputPort(outputName), prewarm); }

    // The owning graph as a story graph; null when the owner is not one.
    Graph* graph() const;
    // Makes this node its graph's cursor.
    void SetCurrent();
};

}  // namespace Yarrik::Nodes
