#pragma once
// Reads a node table and its connections from the JSON form of a graph
// asset into an empty graph.
//
// The form is a list of node objects in table order. Each names its type
// ("type", a name of the registry) and gives its authored fields by key
// ("type" and "links" are the reader's own, never a node's field names);
// "links" maps each output port that leads somewhere to its list of targets
// in connection order, a target being a node index (that node's first input
// port) or [index, "input port name"]. Connections are made after every
// node has joined the graph, nodes in table order and links in the order
// written, so an input's connections follow that order too.
//
// Everything is checked: the type, every field (FieldReader), port names,
// link indices and directions. A node that cannot be made keeps its place
// as a bare node, so the indices of the rest stay right and every problem
// of the asset is found in one read.

#include <string>

#include "engine/Json.h"
#include "story/graph/AssetProblems.h"
#include "story/graph/NodeGraph.h"
#include "story/graph/NodeRegistry.h"

namespace Graphs {

class GraphReader {
public:
    GraphReader(const NodeRegistry& registry, AssetProblems& problems) : registry_(registry), problems_(problems) {}

    // where: the graph's place in the asset for messages ("stage \"Intro\""),
    // empty for an asset that is one graph. True when no problem was found.
    bool Read(const Engine::Json& nodes, NodeGraph& graph, const std::string& where);

private:
    std::string WhereNode(const std::string& where, int index, const std::string& type) const;
    void ReadNode(const Engine::Json& object, int index, NodeGraph& graph, const std::string& where);
    void ReadLinks(const Engine::Json& links, Node& node, NodeGraph& graph, const std::string& where);
    void ReadTarget(const Engine::Json& target, Port& from, NodeGraph& graph, const std::string& where);

    const NodeRegistry& registry_;
    AssetProblems& problems_;
};

}  // namespace Graphs
