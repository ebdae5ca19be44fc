#include "story/StoryNodeTypes.h"

#include "story/StreamNode.h"

namespace Yarrik {

void AddStoryNodeTypes(Graphs::NodeRegistry& registry) { registry.Add<ContentNodes::StreamNode>("StreamNode"); }

const Graphs::NodeRegistry& StoryNodeTypes() {
    static const Graphs::NodeRegistry registry = [] {
        Graphs::NodeRegistry types;
        AddStoryNodeTypes(types);
        return types;
    }();
    return registry;
}

}  // namespace Yarrik
