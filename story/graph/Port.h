#pragma once
// One named port of a graph node: an input or an output, with its ordered
// connections to ports of other nodes.
//
// Connections are kept in the order they were made, on both ends: an
// output's connections are the order in which the flow visits its
// successors, an input's first connection is the one whose value the node
// reads. Ports are made by their node when it joins a graph and live as long
// as the node; connections are made by the graph (NodeGraph::Connect).

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Graphs {

class Node;

class Port {
public:
    enum class Direction { Input, Output };

    Port(Node& node, std::string name, Direction direction, bool dynamic)
        : node_(&node), name_(std::move(name)), direction_(direction), dynamic_(dynamic) {}
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;

    Node* node() const { return node_; }
    const std::string& name() const { return name_; }
    Direction direction() const { return direction_; }
    bool IsInput() const { return direction_ == Direction::Input; }
    bool IsOutput() const { return direction_ == Direction::Output; }
    // Made from a list entry of the node rather than one of its port fields.
    bool IsDynamic() const { return dynamic_; }

    bool IsConnected() const { return !connections_.empty(); }
    int ConnectionCount() const { return static_cast<int>(connections_.size()); }
    // The port at the other end of the i-th connection; null out of range.
    Port* GetConnection(int i) const;
    const std::vector<Port*>& connections() const { return connections_; }
    bool IsConnectedTo(const Port& other) const;

private:
    friend class NodeGraph;

    Node* node_;
    std::string name_;
    Direction direction_;
    bool dynamic_;
    std::vector<Port*> connections_;
};

}  // namespace Graphs
