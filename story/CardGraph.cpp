/*
 * Runs a person's card graph and loads it from JSON assets. Begin steps the nodes silently from
 * the cursor until one needs the player, TriggerCurrent then steps that node live, and Advance
 * passes the swipe to it if it is a decision node. All three work on the graph's current node.
 * Load resolves a path to text, and Read builds the graph and returns it only if no problem was
 * recorded.
 */
#include "story/CardGraph.h"

#include <filesystem>
#include <optional>
#include <utility>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "story/FlowRun.h"
#include "story/IDecisionNode.h"
#include "story/INode.h"
#include "story/PersonFields.h"
#include "story/StoryNodeTypes.h"
#include "story/graph/AssetProblems.h"
#include "story/graph/FieldReader.h"
#include "story/graph/GraphReader.h"

namespace Vaskor {
namespace {

// One loader for the whole process, created on first use; the returned reference lets SetLoader
// replace it in place.
CardGraph::Loader& CurrentLoader() {
    static CardGraph::Loader loader;
    return loader;
}

// The person's record as the asset gives it.
struct CharacterFields {
    PersonData& person;
    void Declare(Graphs::Fields& fields) { Yarrik::DeclarePersonFields(fields, person); }
};

}  // namespace

void CardGraph::ResetVariables() {
    // The evaluator is replaced here, so "stage" must be set afterwards or it would be lost with
    // the old one.
    RenewContext();
    evaluator.SetVariable("stage", 0);
}

void CardGraph::Begin() {
    Log("[CardGraph Started]");
    Yarrik::FlowRun::Scope run;
    for (int pass = 0;; ++pass) {
        Yarrik::Nodes::INode* cursor = current();
        if (!cursor || dynamic_cast<Yarrik::Nodes::IDecisionNode*>(cursor)) return;
        // Tested after the decision check: passes 0 to 9999 step a node, and a decision node
        // reached by the last of them still counts as a normal stop.
        if (pass == kMaxPasses) {
            Engine::Log::Warning("[CardGraph] Potential infinite loop averted in " + Describe() + ".");
            return;
        }
        if (!Yarrik::FlowRun::Step(*cursor, true)) return;
        // A node that parks in silent runs: live play starts there.
        if (current() == cursor) return;
    }
}

void CardGraph::TriggerCurrent() {
    if (Yarrik::Nodes::INode* cursor = current()) Yarrik::FlowRun::Step(*cursor, false);
}

void CardGraph::Advance(bool right) {
    Yarrik::Nodes::INode* cursor = current();
    if (!cursor) {
        Engine::Log::Warning("[CardGraph] No current card to apply decision to...");
        return;
    }
    auto* decision = dynamic_cast<Yarrik::Nodes::IDecisionNode*>(cursor);
    if (!decision) {
        Engine::Log::Warning("[CardGraph] Current node is not a decision node.");
        return;
    }
    Yarrik::FlowRun::Scope run;
    decision->OnDecision(right);
}

void CardGraph::OnFlowEnded(bool prewarm) {
    Graph::OnFlowEnded(prewarm);
    Log("[CardGraph Ended]");
}

Engine::Json CardGraph::ToJSON() const {
    Engine::Json node = Graph::ToJSON();
    node.Set("specialID", name);
    node.Set("yarrikCache", evaluator.GetJSONCache());
    return node;
}

void CardGraph::FromJSON(const Engine::Json& node) {
    Graph::FromJSON(node);
    evaluator.LoadJSONCache(node["yarrikCache"]);
}

std::shared_ptr<CardGraph> CardGraph::Load(const std::string& path) {
    // An installed loader has the last word: its null is returned as it is, with no try at the
    // asset file.
    if (const Loader& loader = CurrentLoader()) return loader(path);
    const std::string file = path + ".json";
    std::error_code error;
    // The error_code overload turns a file system error into false instead of an exception.
    if (!std::filesystem::is_regular_file(Engine::Resources::ContentRoot() / file, error)) return nullptr;
    const std::optional<std::string> text = Engine::Resources::LoadText(file);
    if (!text) return nullptr;
    // "Situations/Town/Special/Crier" gives the name "Crier"; a path without a slash is the name
    // itself.
    const std::size_t slash = path.rfind('/');
    return Read(*text, file, slash == std::string::npos ? path : path.substr(slash + 1), Yarrik::StoryNodeTypes());
}

std::shared_ptr<CardGraph> CardGraph::Read(const std::string& text, const std::string& file, const std::string& name,
                                           const Graphs::NodeRegistry& registry) {
    // Collects problems from the whole asset rather than returning at the first; a single one is
    // enough to reject the graph.
    Graphs::AssetProblems problems(file);
    auto graph = std::make_shared<CardGraph>();
    graph->name = name;
    graph->character = std::make_shared<PersonData>();
    Engine::Json::ParseResult parsed = Engine::Json::ParseText(text);
    if (!parsed) {
        problems.Add("", "not valid JSON: " + parsed.error);
    } else if (!parsed.value->IsObject()) {
        problems.Add("", "a card graph must be a JSON object");
    } else {
        const Engine::Json& root = *parsed.value;
        CharacterFields character{*graph->character};
        Graphs::FieldReader fields(root, problems, "");
        fields.Value("initialWeight", graph->initialWeight);
        fields.Value("portrait", graph->charPortrait);
        // 4 is the number of ViewType values, so adding a look means raising it.
        fields.Enum("viewType", graph->viewType, 4);
        fields.Enum("faction", graph->faction, 5);
        fields.Skip("character");
        fields.Skip("nodes");
        fields.Finish();
        // The record may be left out, which keeps the default PersonData; a "character" that is
        // not an object is a problem.
        if (root["character"].IsObject()) {
            Graphs::FieldReader person(root["character"], problems, "character");
            character.Declare(person);
            person.Finish();
        } else if (root.Has("character")) {
            problems.Add("character", "must be an object");
        }
        Graphs::GraphReader(registry, problems).Read(root["nodes"], *graph, "");
    }
    if (!problems.empty()) {
        problems.Report("CardGraph");
        Engine::Log::Warning("[CardGraph] " + file + " is skipped: " + std::to_string(problems.size()) +
                             (problems.size() == 1 ? " problem." : " problems."));
        return nullptr;
    }
    return graph;
}

void CardGraph::SetLoader(Loader loader) { CurrentLoader() = std::move(loader); }

}  // namespace Vaskor
