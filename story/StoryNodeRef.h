#pragma once
// The saved address of a node inside a story: the story's deck and name,
// the stage, and the node's position in that stage's node table. Challenges
// keep one to find the node that waits for their result after a reload.
//
// Record: {"deck", "story", "stage", "nodeIdx"}. Resolve never fails loudly:
// a reference that no longer leads to a story node gives null and the
// warning "[StoryNodeRef] Cannot resolve reference: " + what is missing.

#include <string>

#include "engine/Json.h"

namespace Vaskor {
class Game;
}

namespace Yarrik {

namespace Nodes {
class INode;
}

class StoryNodeRef {
public:
    std::string deck;
    std::string story;
    std::string stage;
    int nodeIdx = -1;

    // The node, found among the game's stories; null when it cannot be.
    Nodes::INode* Resolve(const Vaskor::Game* game) const;

    Engine::Json ToJSON() const;
    void FromJSON(const Engine::Json& node);
};

}  // namespace Yarrik
