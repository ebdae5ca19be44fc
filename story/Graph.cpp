/*
 * Keeps where a graph's flow stands: a cursor and a stack of sub-flow owners, both saved as node
 * indexes. Initialize puts the cursor on the root, and Bind connects the evaluator and text
 * preprocessor to the host, which also receives events and log lines. When flow runs out,
 * OnFlowEnded offers the end to the stacked roots before ReportFlowEnd tells the host. With a
 * parent story, nodes use the story's evaluator instead of the graph's own.
 */
#include "story/Graph.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/NumberText.h"
#include "story/FlowRun.h"
#include "story/INode.h"
#include "story/IYarrikContext.h"
#include "story/IYarrikEvent.h"
#include "story/Story.h"
#include "story/TextPreprocessor.h"

namespace Yarrik {
namespace {

// A saved table position: a whole number, else nothing.
std::optional<int> ReadIndex(const Engine::Json& value) {
    return value.IsLeaf() ? Engine::ParseInt32(value.Text()) : std::nullopt;
}

}  // namespace

Graph::Graph() = default;
Graph::~Graph() = default;

void Graph::Initialize() {
    evaluator = EvalEngine();
    roots_.clear();
    root_ = FindRoot();
    SetCurrent(root_);
}

// Takes the first story node in table order whose first input is unconnected. Nodes without inputs
// are passed over and later inputs are not looked at; null means the flow has nowhere to start.
Nodes::INode* Graph::FindRoot() const {
    for (const std::unique_ptr<Graphs::Node>& entry : nodes()) {
        auto* node = dynamic_cast<Nodes::INode*>(entry.get());
        if (node && !node->Inputs().empty() && !node->Inputs().front()->IsConnected()) return node;
    }
    return nullptr;
}

// Wildcards go to a preprocessor made anew, so binding twice does not pile them up. Null unbinds:
// RaiseEvent then returns false and log lines are dropped.
void Graph::Bind(IYarrikContext* context) {
    context_ = context;
    if (!context_) {
        preprocessor_.reset();
        return;
    }
    context_->AttachConstants(NodeEvaluator());
    MakePreprocessor();
    context_->AttachWildcards(*preprocessor_);
}

void Graph::MakePreprocessor() {
    preprocessor_ = std::make_unique<TextPreprocessor>([this]() -> const EvalEngine* { return &NodeEvaluator(); });
}

// Asks the innermost root first. One that returns true has taken the flow over and stays on the
// stack; one that returns false is removed. With A below B, B is asked, then A, and only then is
// the host told.
void Graph::OnFlowEnded(bool prewarm) {
    current_ = nullptr;
    while (!roots_.empty()) {
        IRoot* top = roots_.back();
        if (top->OnFlowEnded(prewarm)) return;
        // Searches for the root instead of popping, since its OnFlowEnded may have changed the
        // stack.
        RemoveRoot(*top);
    }
    ReportFlowEnd(prewarm);
}

// Only a real node releases a claimed end. Clearing the cursor leaves the claim, so a second end
// in the same run stays unreported.
void Graph::SetCurrent(Nodes::INode* node) {
    current_ = node;
    if (node) FlowRun::ReleaseFlowEnd(FlowOwner());
}

// Stages of one story share the story as owner, so their ends count as one.
const void* Graph::FlowOwner() const { return parentStory ? static_cast<const void*>(parentStory) : this; }

void Graph::ReportFlowEnd(bool prewarm) {
    // Holds the run open around the claim; with no Scope open, the claim would be left over for a
    // later run.
    FlowRun::Scope scope;
    if (!FlowRun::ClaimFlowEnd(FlowOwner())) {
        Log("[Graph] The flow of " + Describe() + " has already ended in this run; this end is not reported again.");
        return;
    }
    FlowEndEvent event(this, parentStory, prewarm);
    RaiseEvent(event);
}

// The evaluator and timesPlayed are kept; only the stack, the nodes and the cursor start over.
void Graph::Reset() {
    roots_.clear();
    for (const std::unique_ptr<Graphs::Node>& entry : nodes()) {
        if (auto* node = dynamic_cast<Nodes::INode*>(entry.get())) node->Reset();
    }
    SetCurrent(root_);
}

void Graph::PushRoot(IRoot& root) { roots_.push_back(&root); }

void Graph::RemoveRoot(IRoot& root) {
    const auto found = std::find(roots_.rbegin(), roots_.rend(), &root);
    // Removes only the entry pushed last: from A, B, A, removing A leaves A, B. base() refers to
    // the element after the one found, hence the std::next.
    if (found != roots_.rend()) roots_.erase(std::next(found).base());
}

Nodes::INode* Graph::StoryNodeAt(int index) const { return dynamic_cast<Nodes::INode*>(NodeAt(index)); }

EvalEngine& Graph::NodeEvaluator() { return parentStory ? parentStory->evaluator : evaluator; }

const EvalEngine& Graph::NodeEvaluator() const { return parentStory ? parentStory->evaluator : evaluator; }

void Graph::RenewContext() {
    evaluator = EvalEngine();
    MakePreprocessor();
}

bool Graph::RaiseEvent(IYarrikEvent& event) { return context_ && context_->OnEvent(event); }

void Graph::Log(const std::string& message) const {
    if (context_) context_->OnLog(message);
}

std::string Graph::Describe() const {
    if (parentStory) return "story \"" + parentStory->name + "\" stage \"" + name + "\"";
    return "graph \"" + name + "\"";
}

Engine::Json Graph::ToJSON() const {
    Engine::Json record = Engine::Json::MakeObject();
    Engine::Json& saved = record.Set("nodes", Engine::Json::MakeArray());
    for (const std::unique_ptr<Graphs::Node>& entry : nodes()) {
        const auto* node = dynamic_cast<const Nodes::INode*>(entry.get());
        if (!node) {
            Engine::Log::Warning("[Graph] Unhandled node: " + entry->Describe() + " of " + Describe());
            continue;
        }
        Engine::Json& item = saved.Add(Engine::Json::MakeObject());
        item.Set("index", node->index());
        item.Set("data", node->ToJSON());
    }
    record.Set("currentIdx", current_ ? current_->index() : -1);
    record.Set("mathContext", evaluator.GetJSONCache());
    Engine::Json& stack = record.Set("rootStack", Engine::Json::MakeArray());
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) {
        if (const auto* rootNode = dynamic_cast<const Graphs::Node*>(*it)) stack.Add(rootNode->index());
    }
    record.Set("timesPlayed", timesPlayed);
    return record;
}

void Graph::FromJSON(const Engine::Json& node) {
    const std::string where = "[Graph] Save of " + Describe() + ": ";
    const std::string tableSize = " (the graph has " + std::to_string(NodeCount()) + " nodes)";
    for (const Engine::Json& entry : node["nodes"].Elements()) {
        const std::optional<int> index = ReadIndex(entry["index"]);
        // An index of -1 is passed over silently. Text that is no whole number gives an empty
        // optional, which does not equal -1 and so gets the warning.
        if (index == -1) continue;
        Nodes::INode* target = index ? StoryNodeAt(*index) : nullptr;
        if (!target) {
            Engine::Log::Warning(where + "node record \"" + entry["index"].Text() + "\" names no story node" +
                                 tableSize + "; skipped.");
            continue;
        }
        target->FromJSON(entry["data"]);
    }

    if (node.Has("currentIdx")) {
        const std::optional<int> index = ReadIndex(node["currentIdx"]);
        if (index == -1) {
            // The flow had ended: the stage waits nowhere, as it did when saved.
            SetCurrent(nullptr);
        } else if (Nodes::INode* cursor = index ? StoryNodeAt(*index) : nullptr) {
            SetCurrent(cursor);
        } else {
            Engine::Log::Warning(where + "cursor \"" + node["currentIdx"].Text() + "\" names no story node" +
                                 tableSize + "; the cursor stays where it was.");
        }
    }

    if (node.Has("mathContext")) {
        evaluator.LoadJSONCache(node["mathContext"]);
    } else {
        Engine::Log::Info("[Graph] No math context saved.");
    }

    roots_.clear();
    const std::vector<Engine::Json>& stack = node["rootStack"].Elements();
    // ToJSON writes the innermost root first, so reading backwards puts it at the back again,
    // where OnFlowEnded looks.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        const std::optional<int> index = ReadIndex(*it);
        auto* root = index ? dynamic_cast<IRoot*>(NodeAt(*index)) : nullptr;
        if (!root) {
            Engine::Log::Warning(where + "root \"" + it->Text() + "\" names no node that owns a sub-flow" + tableSize +
                                 "; skipped.");
            continue;
        }
        roots_.push_back(root);
    }

    timesPlayed = node["timesPlayed"].AsInt();
}

}  // namespace Yarrik
