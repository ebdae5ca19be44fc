#pragma once
// The node types story assets may name. Each node family adds its types
// to the list in StoryNodeTypes.cpp, under the class's own name.

#include "story/graph/NodeRegistry.h"

namespace Yarrik {

// Built on first use.
const Graphs::NodeRegistry& StoryNodeTypes();
// Adds every story node type to a registry (tests add their own beside them).
void AddStoryNodeTypes(Graphs::NodeRegistry& registry);

}  // namespace Yarrik
