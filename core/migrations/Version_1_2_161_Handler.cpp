#include "core/migrations/Version_1_2_161_Handler.h"

#include "core/Game.h"
#include "core/GameDecks.h"
#include "story/StoryCharacterManager.h"

namespace Vaskor {

// Older saves never told the story characters of the decks unlocked before
// them. The registry is loaded from "characters" and the content decks from
// "decks"; each character, in the registry's order, starts its own sins over
// and is told of every deck in use, in the decks' order; the registry's
// state then replaces "characters". A game without a registry or decks has
// no one to tell.
bool Version_1_2_161_Handler::Migrate(Engine::Json& saveRoot) {
    StoryCharacterManager* registry = game_ ? game_->storyCharManager.get() : nullptr;
    GameDecks* decks = game_ ? game_->decks.get() : nullptr;
    if (!registry || !decks) return true;
    registry->FromJSON(saveRoot["characters"]);
    decks->FromJSON(saveRoot["decks"]);
    for (const StoryCharacterManager::Character& character : registry->characters()) {
        character->Initialize(game_);
        for (const DeckPtr& deck : decks->decks) {
            if (deck && deck->isInUse) character->OnDeckUnlocked(deck->name);
        }
    }
    saveRoot.Set("characters", registry->ToJSON());
    return true;
}

}  // namespace Vaskor
