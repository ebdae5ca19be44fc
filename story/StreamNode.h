#pragma once
// A sequence of branches played one after another: each branch runs until
// its flow ends, then the next one starts; after the last the flow goes on
// at "exit". While it plays, the stream is on its graph's root stack, which
// is how it hears of its branches' ends; it leaves the stack before it goes
// on at "exit", so an end reached from there belongs to the root below.
//
// Ports: "entry" (in), "exit" (out), then one output per entry of stream,
// named by the entry. The branch in play is saved with the node
// ({"lastPlayedBranch"}), so a stream restored from a save goes on with the
// branch after it; a saved branch beyond the stream's end is refused with a
// warning and the stream starts over.

#include <any>
#include <string>
#include <vector>

#include "story/INode.h"
#include "story/IRoot.h"

namespace ContentNodes {

class StreamNode : public Yarrik::Nodes::INode, public Yarrik::IRoot {
public:
    struct StreamElement {
        std::string portName;
        void Declare(Graphs::Fields& fields) { fields.Value("portName", portName); }
    };

    std::vector<StreamElement> stream;
    // Run state: the branch in play.
    int lastPlayedBranch = 0;

    void Declare(Graphs::Fields& fields) override;
    void Init() override { SetDisplayName("Stream"); }
    std::any GetValue(const Graphs::Port& port) const override;

    // Goes on the root stack and plays the first branch.
    void Trigger(bool prewarm) override;
    // Plays the branch lastPlayedBranch; past the last one the flow ends.
    void Advance(bool prewarm);
    bool OnFlowEnded(bool prewarm) override;
    void Reset() override { lastPlayedBranch = 0; }
    Engine::Json ToJSON() const override;
    void FromJSON(const Engine::Json& node) override;
};

}  // namespace ContentNodes
