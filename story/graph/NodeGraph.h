#pragma once
// A graph asset: an ordered table of nodes and the connections between
// their ports.
//
// A node's position in the table is its index, which saves and references
// use, so the table only grows: content appends nodes and never reorders
// them. AddNode gives the node its place, makes its ports from its
// declaration and calls its Init; Connect joins an output to an input and
// keeps the order of connections on both ends. The graph owns its nodes,
// and nodes and ports keep their addresses for the graph's whole life.

#include <memory>
#include <string>
#include <vector>

#include "story/graph/Node.h"
#include "story/graph/Port.h"

namespace Graphs {

class NodeGraph {
public:
    NodeGraph() = default;
    virtual ~NodeGraph() = default;
    NodeGraph(const NodeGraph&) = delete;
    NodeGraph& operator=(const NodeGraph&) = delete;

    // The asset name.
    std::string name;

    // Appends the node, makes its ports and calls its Init. A port name that
    // is empty or already used by the node is not made; each such problem is
    // added to problems, or logged as a warning when problems is null.
    Node& AddNode(std::unique_ptr<Node> node, std::vector<std::string>* problems = nullptr);

    int NodeCount() const { return static_cast<int>(nodes_.size()); }
    // The node at the index; null out of range.
    Node* NodeAt(int index) const;
    const std::vector<std::unique_ptr<Node>>& nodes() const { return nodes_; }

    // Connects an output port to an input port of nodes of this graph,
    // appending the connection on both ends. Refused (false, with the reason
    // in why) when the directions are wrong, a port is not of this graph, or
    // the two are already connected.
    bool Connect(Port& from, Port& to, std::string* why = nullptr);

private:
    std::vector<std::unique_ptr<Node>> nodes_;
};

}  // namespace Graphs
