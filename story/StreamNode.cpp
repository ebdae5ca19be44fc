/*
 * Runs its branches one after another and then leaves by "exit". Trigger starts branch 0, and each
 * OnFlowEnded moves on by one: with three branches it plays 0, 1 and 2, and at 3 it takes the
 * exit.
 */
#include "story/StreamNode.h"

#include <optional>

#include "engine/Log.h"
#include "engine/NumberText.h"
#include "story/Graph.h"

namespace ContentNodes {

void StreamNode::Declare(Graphs::Fields& fields) {
    fields.Input("entry");
    fields.PortList("stream", stream, Graphs::Port::Direction::Output);
    fields.Output("exit");
}

std::any StreamNode::GetValue(const Graphs::Port& /*port*/) const { return std::string("Stream"); }

void StreamNode::Trigger(bool prewarm) {
    // Registered as a root before the first branch starts, since that branch may run at once
    // inside Advance.
    if (Yarrik::Graph* owner = graph()) owner->PushRoot(*this);
    lastPlayedBranch = 0;
    Advance(prewarm);
}

void StreamNode::Advance(bool prewarm) {
    if (lastPlayedBranch >= 0 && static_cast<std::size_t>(lastPlayedBranch) < stream.size()) {
        ContinueAt(stream[static_cast<std::size_t>(lastPlayedBranch)].portName, prewarm);
    } else {
        Propagate(nullptr, prewarm);
    }
}

bool StreamNode::OnFlowEnded(bool prewarm) {
    ++lastPlayedBranch;
    if (static_cast<std::size_t>(lastPlayedBranch) < stream.size()) {
        Advance(prewarm);
        return true;
    }
    // Taken off the roots first, so the flow behind "exit" runs without this node among them.
    if (Yarrik::Graph* owner = graph()) owner->RemoveRoot(*this);
    ContinueAt("exit", prewarm);
    return true;
}

Engine::Json StreamNode::ToJSON() const {
    Engine::Json record = Engine::Json::MakeObject();
    record.Set("lastPlayedBranch", lastPlayedBranch);
    return record;
}

void StreamNode::FromJSON(const Engine::Json& node) {
    if (!node.Has("lastPlayedBranch")) return;
    const std::optional<int> branch = Engine::ParseInt32(node["lastPlayedBranch"].Text());
    // The count itself is allowed: after the last of three branches the saved value is 3.
    if (branch && *branch >= 0 && static_cast<std::size_t>(*branch) <= stream.size()) {
        lastPlayedBranch = *branch;
        return;
    }
    Engine::Log::Warning("[StreamNode] Saved branch \"" + node["lastPlayedBranch"].Text() + "\" of " + Describe() +
                         " is not one of its " + std::to_string(stream.size()) + " branches; it starts over.");
    lastPlayedBranch = 0;
}

}  // namespace ContentNodes
