/*
 * Edits the confession pool's story deck from a list of add and remove entries. Trigger reaches
 * the deck and the character registry through the graph's context, then applies the entries one
 * after another, looking up each name as it comes. Later entries see the effect of earlier ones,
 * so adding a character and then removing it leaves it out.
 */
#include "story/CharacterSinControlNode.h"

#include "core/Game.h"
#include "core/GameDecks.h"
#include "engine/Log.h"
#include "rules/ConfessionPool.h"
#include "story/Graph.h"
#include "story/StoryCharacterManager.h"

namespace ContentNodes {

void CharacterSinControlNode::Entry::Declare(Graphs::Fields& fields) {
    fields.Enum("operation", operation, 2);
    fields.Value("person", person);
}

void CharacterSinControlNode::Declare(Graphs::Fields& fields) {
    fields.Input("enter");
    fields.List("entries", entries);
}

void CharacterSinControlNode::Trigger(bool /*prewarm*/) {
    const Yarrik::Graph* owner = graph();
    auto* game = owner ? dynamic_cast<Vaskor::Game*>(owner->context()) : nullptr;
    // Everything the loop needs is checked before it starts, so a missing manager leaves the deck
    // untouched rather than half edited.
    if (!game || !game->storyCharManager || !game->decks || !game->decks->confessions) {
        Engine::Log::Warning("[CharacterSinControlNode] No confession pool or characters to change.");
        return;
    }
    Vaskor::OccurenceDeck& pool = game->decks->confessions->story;
    for (const Entry& entry : entries) {
        const Vaskor::StoryCharacterManager::Character character = game->storyCharManager->Get(entry.person);
        if (!character) {
            Engine::Log::Warning("[CharacterSinControlNode] Cannot find character: " + entry.person);
            continue;
        }
        if (entry.operation == Op::Remove) {
            pool.Remove(character);
        } else if (!pool.Find([&](const Vaskor::OccurenceDeck::CardPtr& card) { return card == character; })) {
            // Reached when no card equals this character, so a second Add for it changes nothing.
            pool.Append(character);
        }
    }
}

}  // namespace ContentNodes
