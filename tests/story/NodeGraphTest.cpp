/*
 * Checks which ports a node brings into a graph and which connections the graph then accepts. A
 * small node type declares fixed ports around a list of named ones; the tests add such nodes, look
 * their ports up by name and try to join them. A refusal is judged by its message as well as by
 * its result, and the connection made first must survive the refusals that follow.
 */
#include "story/graph/NodeGraph.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/LogCapture.h"

namespace {

using Graphs::Port;

// Ports "in" and "out", then one output per entry of branches.
class Forked : public Graphs::Node {
public:
    struct Branch {
        std::string portName;
        void Declare(Graphs::Fields& fields) { fields.Value("portName", portName); }
    };
    std::vector<Branch> branches;
    void Declare(Graphs::Fields& fields) override {
        fields.Input("in");
        fields.PortList("branches", branches, Port::Direction::Output);
        // Declared after the list, yet expected first among the outputs, so the order checked
        // below is not simply the order of declaration.
        fields.Output("out");
    }
};

std::unique_ptr<Forked> MakeForked(std::vector<std::string> names) {
    auto node = std::make_unique<Forked>();
    for (std::string& name : names) node->branches.push_back({std::move(name)});
    return node;
}

TEST(NodeGraphTest, ANodeJoinsWithItsStaticPortsFirstThenItsDynamicOnes) {
    Graphs::NodeGraph graph;
    graph.name = "g";
    TestSupport::LogCapture log;
    // The empty name and the "in" that repeats the fixed input each cost one warning and give no
    // port. That leaves out, a and b, and shows that an output may not share its name with an
    // input.
    Graphs::Node& node = graph.AddNode(MakeForked({"a", "", "in", "b"}));
    std::vector<std::string> ports;
    for (const Port* port : node.Outputs()) ports.push_back(port->name());
    EXPECT_EQ(ports, (std::vector<std::string>{"out", "a", "b"}));
    EXPECT_EQ(node.Inputs().size(), 1u);
    EXPECT_EQ(node.index(), 0);
    EXPECT_EQ(node.owner(), &graph);
    EXPECT_EQ(log.Warnings(), 2u);
    EXPECT_TRUE(log.Contains("[NodeGraph] g, node 0: port name \"in\" is used twice."));
    EXPECT_TRUE(log.Contains("a port has an empty name"));
}

TEST(NodeGraphTest, ConnectionsJoinAnOutputToAnInputOfTheSameGraphOnce) {
    Graphs::NodeGraph graph;
    Graphs::NodeGraph other;
    Graphs::Node& a = graph.AddNode(MakeForked({}));
    Graphs::Node& b = graph.AddNode(MakeForked({}));
    Graphs::Node& stranger = other.AddNode(MakeForked({}));
    Port& out = *a.GetOutputPort("out");
    Port& in = *b.GetInputPort("in");

    std::string why;
    EXPECT_TRUE(graph.Connect(out, in, &why));
    const struct {
        Port* from;
        Port* to;
        const char* why;
    } refused[] = {
        {&out, &in, "the ports are already connected"},
        {&in, a.GetInputPort("in"), "a connection must start at an output port"},
        {&out, b.GetOutputPort("out"), "a connection must end at an input port"},
        {&out, stranger.GetInputPort("in"), "the ports are not of this graph"},
    };
    // The rows rely on the connection made above: the first repeats it, the others each break one
    // other rule.
    for (const auto& c : refused) {
        EXPECT_FALSE(graph.Connect(*c.from, *c.to, &why));
        EXPECT_EQ(why, c.why);
    }
    EXPECT_EQ(out.ConnectionCount(), 1);
    EXPECT_EQ(out.GetConnection(0), &in);
    EXPECT_EQ(in.GetConnection(0), &out);
    // An index past the end, or a negative one, gives null rather than failing.
    EXPECT_EQ(in.GetConnection(1), nullptr);
    EXPECT_EQ(graph.NodeAt(2), nullptr);
    EXPECT_EQ(graph.NodeAt(-1), nullptr);
}

}  // namespace
