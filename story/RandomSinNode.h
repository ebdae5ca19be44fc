#pragma once
// A sin of the story's current character, confessed within the story: the
// silent run stops on it; live, the person's own next sin (else the one the
// game's sin dealer deals for the person) is shown, and the swipe forgives
// or punishes it like a villager's confession and goes on at "exit", unless
// the answer brought an ending about: the flow then stays on the node.
//
// Without a story character or a sin it warns and goes on at "exit" live.

#include <memory>
#include <vector>

#include "story/IDecisionNode.h"
#include "story/INode.h"

namespace Vaskor {
class RandomSituation;
}

namespace ContentNodes {

class RandomSinNode : public Yarrik::Nodes::INode, public Yarrik::Nodes::IDecisionNode {
public:
    // Run state: the confession being played; null when none.
    std::shared_ptr<Vaskor::RandomSituation> situation;

    void Declare(Graphs::Fields& fields) override;
    void Init() override { SetDisplayName("Random Sin"); }

    void Trigger(bool prewarm) override;
    void OnDecision(bool right) override;
    // The sin's per-category deltas in category order; empty without a sin.
    std::vector<int> GetMods(bool right) const override;
    void Reset() override { situation = nullptr; }
};

}  // namespace ContentNodes
