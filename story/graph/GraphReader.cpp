/*
 * Builds a graph in two passes over the node table: the first creates each node, fills its fields
 * and adds it to the graph, the second connects ports. Problems are collected along the way
 * instead of ending the read, apart from a table that is not a list. ReadNode hands field checking
 * to FieldReader, while ReadLinks resolves the output side of a connection and ReadTarget the
 * input side.
 */
#include "story/graph/GraphReader.h"

#include <optional>
#include <vector>

#include "engine/NumberText.h"
#include "story/graph/FieldReader.h"

namespace Graphs {
namespace {

std::optional<int> ParseIndex(const Engine::Json& value) {
    return value.IsLeaf() ? Engine::ParseInt32(value.Text()) : std::nullopt;
}

}  // namespace

// The graph must be empty at the start, since positions in the list are used directly as node
// indices.
bool GraphReader::Read(const Engine::Json& nodes, NodeGraph& graph, const std::string& where) {
    // The problem list may already hold entries from elsewhere in the asset, so the result
    // compares sizes and speaks for this read only.
    const std::size_t before = problems_.size();
    if (!nodes.IsArray()) {
        problems_.Add(where, "\"nodes\" must be a list of nodes");
        return false;
    }
    for (std::size_t i = 0; i < nodes.Count(); ++i) ReadNode(nodes[i], static_cast<int>(i), graph, where);
    // Links wait for a second pass because a target may lie later in the table: node 0 can link to
    // node 5 only once node 5 exists.
    for (std::size_t i = 0; i < nodes.Count(); ++i) {
        const Engine::Json& links = nodes[i]["links"];
        Node* node = graph.NodeAt(static_cast<int>(i));
        if (!links.IsNull() && node) ReadLinks(links, *node, graph, WhereNode(where, node->index(), node->typeName()));
    }
    return problems_.size() == before;
}

std::string GraphReader::WhereNode(const std::string& where, int index, const std::string& type) const {
    std::string text = where.empty() ? "" : where + ", ";
    text += "node " + std::to_string(index);
    if (!type.empty()) text += " (" + type + ")";
    return text;
}

void GraphReader::ReadNode(const Engine::Json& object, int index, NodeGraph& graph, const std::string& where) {
    const std::string& type = object["type"].Text();
    const std::string place = WhereNode(where, index, type);
    std::unique_ptr<Node> node;
    if (!object.IsObject()) {
        problems_.Add(place, "a node must be an object");
    } else if (type.empty()) {
        problems_.Add(place, "the node has no \"type\"");
    } else if (!(node = registry_.Create(type))) {
        problems_.Add(place, "unknown node type \"" + type + "\"");
    }
    if (!node) {
        // A bare stand-in keeps the indices of the nodes after it.
        auto standIn = std::make_unique<Node>();
        standIn->SetTypeName(type);
        graph.AddNode(std::move(standIn));
        return;
    }
    FieldReader fields(object, problems_, place);
    // These two keys are read here and not declared by the node, so without the skips Finish would
    // report them as unknown.
    fields.Skip("type");
    fields.Skip("links");
    // The fields must be filled before the node joins the graph, because AddNode makes one dynamic
    // port for each entry of the node's port lists and then calls Init.
    node->Declare(fields);
    fields.Finish();
    std::vector<std::string> portProblems;
    graph.AddNode(std::move(node), &portProblems);
    for (const std::string& problem : portProblems) problems_.Add(place, problem);
}

void GraphReader::ReadLinks(const Engine::Json& links, Node& node, NodeGraph& graph, const std::string& where) {
    if (!links.IsObject()) {
        problems_.Add(where, "\"links\" must map output ports to lists of targets");
        return;
    }
    for (const Engine::Json::Member& link : links.Members()) {
        const std::string& portName = link.first;
        Port* from = node.GetOutputPort(portName);
        if (!from) {
            // Tells a link written from the wrong end apart from a misspelled port name.
            const char* why = node.GetInputPort(portName) ? "\" is an input port; links start at output ports"
                                                          : "\" is not a port of the node";
            problems_.Add(where, "links: \"" + portName + why);
            continue;
        }
        if (!link.second.IsArray()) {
            problems_.Add(where, "links: \"" + portName + "\" must be a list of targets");
            continue;
        }
        for (const Engine::Json& target : link.second.Elements()) ReadTarget(target, *from, graph, where);
    }
}

// Handles both forms of a target: 4 means the first input port of node 4, and [4, "enter"] means
// its input port "enter". A bad target is reported and dropped, and the caller goes on with the
// next one.
void GraphReader::ReadTarget(const Engine::Json& target, Port& from, NodeGraph& graph, const std::string& where) {
    const std::string place = where + ", links \"" + from.name() + "\"";
    const bool pair = target.IsArray();
    const std::optional<int> index = ParseIndex(pair ? target[0] : target);
    // The index must parse in either form; a pair must also have exactly two elements, the second
    // a plain value.
    if (!index || (pair && (target.Count() != 2 || !target[1].IsLeaf()))) {
        problems_.Add(place, "a target must be a node index or [index, \"input port\"]");
        return;
    }
    Node* to = graph.NodeAt(*index);
    if (!to) {
        problems_.Add(place, "node " + std::to_string(*index) + " does not exist (the graph has " +
                                 std::to_string(graph.NodeCount()) + " nodes)");
        return;
    }
    Port* input = nullptr;
    if (pair) {
        input = to->GetInputPort(target[1].Text());
        if (!input) {
            problems_.Add(place, "\"" + target[1].Text() + "\" is not an input port of " + to->Describe());
            return;
        }
    } else if (to->Inputs().empty()) {
        problems_.Add(place, to->Describe() + " has no input port");
        return;
    } else {
        input = to->Inputs().front();
    }
    std::string why;
    // Connect can still refuse two ports that exist; its reason is reported with the target node's
    // description.
    if (!graph.Connect(from, *input, &why)) problems_.Add(place, why + " (" + to->Describe() + ")");
}

}  // namespace Graphs
