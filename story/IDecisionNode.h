#pragma once
// A node where a story waits for the player's swipe: the silent run stops on
// it, live play shows it, and the swipe continues it. right means forgive.

#include <vector>

namespace Yarrik::Nodes {

class IDecisionNode {
public:
    virtual ~IDecisionNode() = default;

    // The player swiped; the node acts and continues the flow live.
    virtual void OnDecision(bool right) = 0;
    // The per-category deltas the side would book, indexed by the live
    // category order (empty when the node has none), for the gauge hints.
    virtual std::vector<int> GetMods(bool right) const = 0;
};

}  // namespace Yarrik::Nodes
