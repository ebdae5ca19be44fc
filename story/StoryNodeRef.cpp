/*
 * Turns a saved node address back into a node by going from deck and name to story, then to stage,
 * then to position. Each step needs the one before it, so the first that fails decides the reason
 * in the warning.
 */
#include "story/StoryNodeRef.h"

#include "core/Game.h"
#include "core/GameDecks.h"
#include "engine/Log.h"
#include "story/Graph.h"
#include "story/INode.h"
#include "story/Story.h"

namespace Yarrik {

Nodes::INode* StoryNodeRef::Resolve(const Vaskor::Game* game) const {
    auto fail = [this](const std::string& why) -> Nodes::INode* {
        Engine::Log::Warning("[StoryNodeRef] Cannot resolve reference: " + why + " (story \"" + story + "\" of deck \"" +
                             deck + "\", stage \"" + stage + "\", node " + std::to_string(nodeIdx) + ").");
        return nullptr;
    };
    if (!game || !game->decks) return fail("no game decks");
    // This share of the story ends on return, and the plain node pointer keeps nothing alive;
    // something else must hold the story while the caller uses it.
    const std::shared_ptr<Story> found = game->decks->GetStoryById(story, deck);
    if (!found) return fail("no such story");
    const Graph* graph = found->GetStageGraph(stage);
    if (!graph) return fail("no such stage");
    Nodes::INode* node = graph->StoryNodeAt(nodeIdx);
    if (!node) return fail("no story node at that position");
    return node;
}

Engine::Json StoryNodeRef::ToJSON() const {
    Engine::Json record = Engine::Json::MakeObject();
    record.Set("deck", deck);
    record.Set("story", story);
    record.Set("stage", stage);
    record.Set("nodeIdx", nodeIdx);
    return record;
}

void StoryNodeRef::FromJSON(const Engine::Json& node) {
    deck = node["deck"].Text();
    story = node["story"].Text();
    stage = node["stage"].Text();
    // A record without the key gets the field's own starting value, not position 0.
    nodeIdx = node.Has("nodeIdx") ? node["nodeIdx"].AsInt() : -1;
}

}  // namespace Yarrik
