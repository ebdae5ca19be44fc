#pragma once
// The priest's family takes in its next member, when one is left to join;
// a popup with the member's join message follows at the situation's end.
// It acts in both runs, does not take the cursor and has no output: it sits
// on a port beside the continuation.

#include "story/INode.h"

namespace ContentNodes {

class IncreaseFamilyNode : public Yarrik::Nodes::INode {
public:
    void Declare(Graphs::Fields& fields) override;
    void Init() override { SetDisplayName("Subscription"); }
    void Trigger(bool prewarm) override;
};

}  // namespace ContentNodes
