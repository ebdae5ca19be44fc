/*
 * Turns a node's declaration into ports and links ports into a graph. AddNode runs a PortMaker
 * over the node's Declare, builds a Port for each name the maker accepted and sorts it into the
 * node's input or output list. Connect then records a link in both ports, so it can be followed
 * from either end without asking the graph.
 */
#include "story/graph/NodeGraph.h"

#include <algorithm>

#include "engine/Log.h"

namespace Graphs {
namespace {

// Makes a node's ports from its declaration: static ports as they are
// declared, then the dynamic ports of its port lists in list order.
class PortMaker : public Fields {
public:
    explicit PortMaker(std::vector<std::string>& problems) : problems_(problems) {}

    void Input(std::string_view name) override { Add(name, Port::Direction::Input, false); }
    void Output(std::string_view name) override { Add(name, Port::Direction::Output, false); }
    // Plain values make no ports, so the value overloads do nothing.
    void Value(std::string_view, bool&) override {}
    void Value(std::string_view, int&) override {}
    void Value(std::string_view, double&) override {}
    void Value(std::string_view, std::string&) override {}
    void Value(std::string_view, std::vector<int>&, Count) override {}
    void Value(std::string_view, std::vector<bool>&, Count) override {}
    void Value(std::string_view, Engine::Json&) override {}

    struct Made {
        std::string name;
        Port::Direction direction;
        bool dynamic;
    };
    // The static ports followed by the dynamic ones, without the refused names.
    std::vector<Made> ports;

    // Appends the dynamic ports after the static ones.
    void Finish() {
        // Runs after Declare, so when a list entry repeats a static port's name, the dynamic port
        // is the one refused, even if its list was declared first.
        for (const Made& port : dynamic_) Add(port.name, port.direction, true);
    }

protected:
    void EnumValue(std::string_view, int&, int) override {}
    bool BeginList(std::string_view, std::size_t&) override { return true; }
    void BeginEntry(std::size_t) override {}
    void EndEntry() override {}
    void EndList() override {}
    // Held back until Finish, so that a static port declared after the list still comes before it.
    void DynamicPort(Port::Direction direction, const std::string& name) override { dynamic_.push_back({name, direction, true}); }

private:
    void Add(std::string_view name, Port::Direction direction, bool dynamic) {
        if (name.empty()) {
            problems_.push_back("a port has an empty name");
            return;
        }
        // Direction plays no part: an input and an output of one node cannot share a name either.
        const bool taken = std::any_of(ports.begin(), ports.end(), [&](const Made& port) { return port.name == name; });
        if (taken) {
            problems_.push_back("port name \"" + std::string(name) + "\" is used twice");
            return;
        }
        ports.push_back({std::string(name), direction, dynamic});
    }

    std::vector<std::string>& problems_;
    std::vector<Made> dynamic_;
};

}  // namespace

Node& NodeGraph::AddNode(std::unique_ptr<Node> node, std::vector<std::string>* problems) {
    Node& added = *node;
    added.owner_ = this;
    // The size before the append is the new node's index: with three nodes in the table, the
    // fourth gets 3.
    added.index_ = static_cast<int>(nodes_.size());
    nodes_.push_back(std::move(node));

    std::vector<std::string> found;
    PortMaker maker(found);
    added.Declare(maker);
    // Without this call the dynamic ports would stay in the maker and never reach the node.
    maker.Finish();
    for (const PortMaker::Made& made : maker.ports) {
        added.ports_.push_back(std::make_unique<Port>(added, made.name, made.direction, made.dynamic));
        // Points at the Port itself, not at its slot, so it stays valid when ports_ grows.
        Port* port = added.ports_.back().get();
        (port->IsInput() ? added.inputs_ : added.outputs_).push_back(port);
    }
    if (problems) {
        problems->insert(problems->end(), found.begin(), found.end());
    } else {
        for (const std::string& problem : found) {
            Engine::Log::Warning("[NodeGraph] " + name + ", " + added.Describe() + ": " + problem + ".");
        }
    }
    // Last, so Init finds the owner, index and ports in place. Refused names do not prevent it.
    added.Init();
    return added;
}

Node* NodeGraph::NodeAt(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < nodes_.size() ? nodes_[static_cast<std::size_t>(index)].get()
                                                                          : nullptr;
}

bool NodeGraph::Connect(Port& from, Port& to, std::string* why) {
    auto refuse = [why](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    if (from.node()->owner() != this || to.node()->owner() != this) return refuse("the ports are not of this graph");
    if (!from.IsOutput()) return refuse("a connection must start at an output port");
    if (!to.IsInput()) return refuse("a connection must end at an input port");
    // Looking at one end is enough, because the two appends below keep both ends in step.
    if (from.IsConnectedTo(to)) return refuse("the ports are already connected");
    // Every refusal comes before this first write, so a refused call changes neither port.
    from.connections_.push_back(&to);
    to.connections_.push_back(&from);
    return true;
}

}  // namespace Graphs
