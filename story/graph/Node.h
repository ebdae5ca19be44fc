#pragma once
// The base of every graph node: a position in its graph's node table, a type
// name, a display name and named ports.
//
// A node type declares its ports and authored fields in Declare (see
// Fields.h). When the node joins a graph (NodeGraph::AddNode) its ports are
// made from that declaration, static ports first in declaration order and
// then the dynamic ports of its port lists, and Init is called. Ports are
// looked up by name; a node that hands on often may keep the Port pointers
// it needs from Init, since they live as long as the node.
//
// GetValue is what a connected node reads from this one through a port;
// GetInputValue<T> reads the value offered at the far end of an input's
// first connection, and gives the fallback when the input is unconnected or
// the value is not a T.

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "story/graph/Fields.h"
#include "story/graph/Port.h"

namespace Graphs {

class NodeGraph;

class Node {
public:
    Node() = default;
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // The graph that holds the node and its position in the node table;
    // null and -1 until the node joins a graph.
    NodeGraph* owner() const { return owner_; }
    int index() const { return index_; }

    // The name the node type is registered under (set by the asset reader).
    const std::string& typeName() const { return typeName_; }
    void SetTypeName(std::string name) { typeName_ = std::move(name); }
    const std::string& displayName() const { return displayName_; }
    void SetDisplayName(std::string name) { displayName_ = std::move(name); }

    // The node's ports and authored fields, in declaration order.
    virtual void Declare(Fields& fields);
    // Called when the node has joined its graph, with its fields and ports set.
    virtual void Init() {}
    // The value a node connected to the port reads from this one; none by default.
    virtual std::any GetValue(const Port& port) const;

    Port* GetPort(std::string_view name) const;
    Port* GetInputPort(std::string_view name) const;
    Port* GetOutputPort(std::string_view name) const;
    // Input and output ports in declaration order, dynamic ones last.
    const std::vector<Port*>& Inputs() const { return inputs_; }
    const std::vector<Port*>& Outputs() const { return outputs_; }

    template <class T>
    T GetInputValue(std::string_view portName, T fallback = T()) const {
        const Port* input = GetInputPort(portName);
        const Port* far = input ? input->GetConnection(0) : nullptr;
        if (!far) return fallback;
        const std::any value = far->node()->GetValue(*far);
        const T* typed = std::any_cast<T>(&value);
        return typed ? *typed : fallback;
    }

    // Short description for messages: "node 3 (CardNode)".
    std::string Describe() const;

private:
    friend class NodeGraph;

    NodeGraph* owner_ = nullptr;
    int index_ = -1;
    std::string typeName_;
    std::string displayName_;
    std::vector<std::unique_ptr<Port>> ports_;
    std::vector<Port*> inputs_;
    std::vector<Port*> outputs_;
};

}  // namespace Graphs
