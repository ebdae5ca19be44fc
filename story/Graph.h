#pragma once
// A story graph: a node table with its entry node (root), its cursor
// (current, where the flow waits; null when it waits nowhere), its own
// expression context, its host, and a stack of roots for sub-flows.
//
// Initialize finds the entry node, the first node of the table that is a
// story node and whose first input port is unconnected, and puts the cursor
// there. Bind gives the graph its host: the host attaches its constants to
// the evaluator the graph's nodes use (the story's for a story stage) and
// fills the wildcards of a new text preprocessor. Without a host the graph
// still runs: events are refused and trace lines dropped.
//
// When a flow ends (OnFlowEnded) the cursor is cleared and the roots on the
// stack are offered the end, top first; when none continues it, a
// FlowEndEvent goes to the host, at most once per run for one story (or one
// graph without a story) until its flow waits somewhere again (FlowRun).
//
// The save record (ToJSON), keys in order: "nodes" [{"index", "data"}] for
// every story node, "currentIdx" (-1: no cursor), "mathContext" (the
// evaluator's variables), "rootStack" (table positions, top first),
// "timesPlayed". FromJSON restores it on an initialised graph and checks
// every index it reads: one outside the table, or naming a node of the wrong
// kind, is skipped with a warning (a bad cursor leaves the cursor where it
// was, on the root after Initialize). A saved "currentIdx" of -1 restores
// no cursor: a stage whose flow had ended stays ended.

#include <memory>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "story/EvalEngine.h"
#include "story/IRoot.h"
#include "story/graph/NodeGraph.h"

namespace Yarrik {

class IYarrikContext;
class IYarrikEvent;
class Story;
class TextPreprocessor;

namespace Nodes {
class INode;
}

class Graph : public Graphs::NodeGraph {
public:
    Graph();
    ~Graph() override;

    Nodes::INode* root() const { return root_; }
    Nodes::INode* current() const { return current_; }
    IYarrikContext* context() const { return context_; }
    // Made by Bind; null before, or without a host.
    TextPreprocessor* preprocessor() const { return preprocessor_.get(); }
    // The sub-flows in progress, bottom first (the innermost last).
    const std::vector<IRoot*>& roots() const { return roots_; }

    // The graph's own expression context.
    EvalEngine evaluator;
    // The story whose stage this graph is; null for card graphs and quest lines.
    Story* parentStory = nullptr;
    // How many times this graph has been started as a story stage.
    int timesPlayed = 0;

    // A new evaluator; root and cursor on the entry node; no roots.
    virtual void Initialize();
    virtual void Bind(IYarrikContext* context);
    // The flow reached an end. prewarm: the run it ended in.
    virtual void OnFlowEnded(bool prewarm);
    // No roots, every node reset, the cursor back on the root.
    virtual void Reset();
    virtual Engine::Json ToJSON() const;
    virtual void FromJSON(const Engine::Json& node);

    // Moves the cursor; a flow that waits somewhere again may end again.
    void SetCurrent(Nodes::INode* node);
    void PushRoot(IRoot& root);
    // Takes the root off the stack, the topmost entry when it is there twice.
    void RemoveRoot(IRoot& root);

    // The story node at the index; null out of range or for another kind.
    Nodes::INode* StoryNodeAt(int index) const;
    // The evaluator the nodes read and write: the story's for a story stage.
    EvalEngine& NodeEvaluator();
    const EvalEngine& NodeEvaluator() const;
    // A new evaluator and a new preprocessor without wildcards (until the
    // next Bind).
    void RenewContext();

    // The host's answer to the event; false without a host.
    bool RaiseEvent(IYarrikEvent& event);
    // A trace line through the host; nothing without a host.
    void Log(const std::string& message) const;
    // Raises FlowEndEvent for this graph, unless the flow of its story (or
    // of this graph) has already been reported ended in this run.
    void ReportFlowEnd(bool prewarm);

    // For messages: "story \"Fox\" stage \"Intro\"" or "graph \"Crier\"".
    std::string Describe() const;

private:
    Nodes::INode* FindRoot() const;
    // The story whose flow this is, else the graph itself.
    const void* FlowOwner() const;
    void MakePreprocessor();

    Nodes::INode* root_ = nullptr;
    Nodes::INode* current_ = nullptr;
    IYarrikContext* context_ = nullptr;
    std::unique_ptr<TextPreprocessor> preprocessor_;
    std::vector<IRoot*> roots_;
};

}  // namespace Yarrik
