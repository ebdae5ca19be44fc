/*
 * Counts triggers and nesting for the open run and lists the owners whose flow has ended. All of
 * it sits in one static RunState that Step, the claims and the Scopes share. Hitting a bound sets
 * stopped, and further Steps return without triggering until the last Scope closes.
 */
#include "story/FlowRun.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "story/Graph.h"
#include "story/INode.h"

namespace Yarrik {
namespace {

struct RunState {
    int open = 0;
    int depth = 0;
    int steps = 0;
    bool stopped = false;
    std::vector<const void*> ended;
};

RunState& Current() {
    static RunState run;
    return run;
}

void Stop(const Nodes::INode& node, const std::string& bound) {
    Current().stopped = true;
    const Graph* graph = node.graph();
    Engine::Log::Warning("[FlowRun] Flow stopped at " + node.Describe() + (graph ? " of " + graph->Describe() : "") +
                         ": " + bound + " in one run. Is there a loop without a card?");
}

}  // namespace

FlowRun::Scope::Scope() { ++Current().open; }

FlowRun::Scope::~Scope() {
    RunState& run = Current();
    // Clears stopped, the counters and the claims together; otherwise the next run would start
    // where this one left off.
    if (--run.open == 0) run = RunState();
}

bool FlowRun::Step(Nodes::INode& node, bool prewarm) {
    Scope scope;
    RunState& run = Current();
    if (run.stopped) return false;
    // Trigger number 100000 still runs; the next one is refused.
    if (run.steps >= kMaxSteps) {
        Stop(node, "more than " + std::to_string(FlowRun::kMaxSteps) + " steps");
        return false;
    }
    if (run.depth >= kMaxDepth) {
        Stop(node, "more than " + std::to_string(FlowRun::kMaxDepth) + " nested steps");
        return false;
    }
    ++run.steps;
    ++run.depth;
    // Declared after scope and so destroyed before it. The other way round, the outermost step
    // would reset depth to 0 and then lower it to -1.
    struct Unnest {
        ~Unnest() { --Current().depth; }
    } unnest;
    node.Trigger(prewarm);
    return !run.stopped;
}

bool FlowRun::Stopped() { return Current().stopped; }

bool FlowRun::ClaimFlowEnd(const void* owner) {
    std::vector<const void*>& ended = Current().ended;
    if (std::find(ended.begin(), ended.end(), owner) != ended.end()) return false;
    ended.push_back(owner);
    return true;
}

void FlowRun::ReleaseFlowEnd(const void* owner) {
    std::vector<const void*>& ended = Current().ended;
    ended.erase(std::remove(ended.begin(), ended.end(), owner), ended.end());
}

bool FlowRun::HasEnded(const void* owner) {
    const std::vector<const void*>& ended = Current().ended;
    return std::find(ended.begin(), ended.end(), owner) != ended.end();
}

}  // namespace Yarrik
