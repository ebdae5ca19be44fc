/*
 * Supplies the defaults of a node type that declares nothing and offers no value, and looks ports
 * up by name. Each lookup scans in order, so the first match wins, and null means there is no such
 * port.
 */
#include "story/graph/Node.h"

namespace Graphs {

void Node::Declare(Fields& /*fields*/) {}

std::any Node::GetValue(const Port& /*port*/) const { return {}; }

Port* Node::GetPort(std::string_view name) const {
    for (const std::unique_ptr<Port>& port : ports_) {
        if (port->name() == name) return port.get();
    }
    return nullptr;
}

Port* Node::GetInputPort(std::string_view name) const {
    for (Port* port : inputs_) {
        if (port->name() == name) return port;
    }
    return nullptr;
}

Port* Node::GetOutputPort(std::string_view name) const {
    for (Port* port : outputs_) {
        if (port->name() == name) return port;
    }
    return nullptr;
}

// A node that has not joined a graph is described as "node -1".
std::string Node::Describe() const {
    std::string text = "node " + std::to_string(index_);
    if (!typeName_.empty()) text += " (" + typeName_ + ")";
    return text;
}

}  // namespace Graphs
