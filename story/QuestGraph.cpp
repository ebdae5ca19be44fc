/*
 * Loads a quest line from a JSON asset and walks it to the quest now in play. Load finds the file
 * and passes its text to Read, which builds the graph and refuses it on any problem. The result
 * still has to be initialised, because only Initialize looks up the start and end nodes. After
 * that GetQuest answers from the cursor, stepping from the start node when the cursor rests there.
 */
#include "story/QuestGraph.h"

#include <filesystem>
#include <optional>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "story/FlowRun.h"
#include "story/StoryNodeTypes.h"
#include "story/graph/AssetProblems.h"
#include "story/graph/FieldReader.h"
#include "story/graph/GraphReader.h"

namespace Yarrik {
namespace {

// Searches in table order, so with several nodes of a kind the first one wins; null when there is
// none.
template <class T>
T* FirstOfKind(const Graphs::NodeGraph& graph) {
    for (const auto& node : graph.nodes()) {
        if (auto* found = dynamic_cast<T*>(node.get())) return found;
    }
    return nullptr;
}

}  // namespace

void QuestGraph::Initialize() {
    // The base call comes first because it sets the cursor to the graph's entry node, which need
    // not be the start node chosen below.
    Graph::Initialize();
    start = FirstOfKind<QuestNodes::QuestLineStartNode>(*this);
    end = FirstOfKind<QuestNodes::QuestLineEndNode>(*this);
    if (!start) {
        Engine::Log::Warning("[QuestGraph] " + Describe() + " has no start node.");
        return;
    }
    // The cursor is on the start before the step, so if the walk leaves it there, GetQuest will
    // try again.
    SetCurrent(start);
    FlowRun::Step(*start, false);
}

void QuestGraph::Reset() {
    Graph::Reset();
    // Graph::Reset put the cursor on the root; GetQuest walks only from the start node, so the
    // cursor must be moved there.
    if (start) SetCurrent(start);
}

QuestNodes::QuestNode* QuestGraph::GetQuest() {
    if (start && current() == start) FlowRun::Step(*start, false);
    // The cast gives null both for an empty cursor and for a node that is not a quest, such as the
    // end node.
    return dynamic_cast<QuestNodes::QuestNode*>(current());
}

std::shared_ptr<QuestGraph> QuestGraph::Load(const std::string& path) {
    const std::string file = path + ".json";
    std::error_code error;
    // With the error code overload a failed lookup counts as no file instead of throwing.
    if (!std::filesystem::is_regular_file(Engine::Resources::ContentRoot() / file, error)) {
        Engine::Log::Warning("[QuestGraph] No quest line at " + file + ".");
        return nullptr;
    }
    const std::optional<std::string> text = Engine::Resources::LoadText(file);
    if (!text) return nullptr;
    const std::size_t slash = path.rfind('/');
    // The graph is named after the last path segment: "QuestLines/Fox" gives "Fox", and a path
    // without a slash is used whole.
    return Read(*text, file, slash == std::string::npos ? path : path.substr(slash + 1), StoryNodeTypes());
}

std::shared_ptr<QuestGraph> QuestGraph::Read(const std::string& text, const std::string& file,
                                             const std::string& name, const Graphs::NodeRegistry& registry) {
    Graphs::AssetProblems problems(file);
    auto graph = std::make_shared<QuestGraph>();
    graph->name = name;
    Engine::Json::ParseResult parsed = Engine::Json::ParseText(text);
    if (!parsed) {
        problems.Add("", "not valid JSON: " + parsed.error);
    } else if (!parsed.value->IsObject()) {
        problems.Add("", "a quest line must be a JSON object");
    } else {
        Graphs::FieldReader fields(*parsed.value, problems, "");
        // "nodes" is left out of the field check because the GraphReader below reads it.
        fields.Skip("nodes");
        fields.Finish();
        Graphs::GraphReader(registry, problems).Read((*parsed.value)["nodes"], *graph, "");
        if (!FirstOfKind<QuestNodes::QuestLineStartNode>(*graph)) problems.Add("", "a quest line needs a start node");
    }
    // Problems are collected first and reported together, and a single one is enough to drop the
    // whole line.
    if (!problems.empty()) {
        problems.Report("QuestGraph");
        Engine::Log::Warning("[QuestGraph] " + file + " is skipped.");
        return nullptr;
    }
    return graph;
}

}  // namespace Yarrik
