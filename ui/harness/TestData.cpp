/*
 * Reads the harness's decks and casts their stories. FromContent loads the tables, builds the
 * decks from the decks text and then fills the roles, in that order, since casting walks the
 * stories the decks hold.
 */
#include "ui/harness/TestData.h"

#include <algorithm>
#include <exception>

#include "core/GameDecks.h"
#include "engine/Log.h"
#include "foundation/CSVReader.h"
#include "rules/StoryPerson.h"
#include "story/Story.h"
#include "story/StoryCharacterManager.h"

namespace Vaskor {

void TestData::Load(const std::string& decksTable) {
    decks.clear();
    if (decksTable.empty()) {
        Engine::Log::Warning("[TestData] The decks table is missing.");
        return;
    }
    try {
        Imbrel::CSVReader reader(decksTable);
        for (const Imbrel::CSVData& row : reader.data()) {
            auto deck = std::make_shared<GameDeckDefinition>();
            deck->LoadCSV(row);
            // The name is still readable here: std::move only casts, and the pointer is emptied by
            // the assignment, after the key has been looked up.
            decks[deck->name] = std::move(deck);
        }
    } catch (const std::exception& error) {
        // Rows read before the failure go too, so a broken table does not leave half its decks.
        decks.clear();
        Engine::Log::Warning(std::string("[TestData] Cannot read the decks table: ") + error.what());
    }
}

void TestData::CastCharacters(const std::vector<std::shared_ptr<StoryPerson>>& characters) {
    for (const auto& [deckName, deck] : decks) {
        for (const std::shared_ptr<Yarrik::Story>& story : deck->stories) {
            for (Yarrik::Story::CharacterEntry& role : story->characters) {
                // Roles that have a person or name no character are left alone, so casting again
                // keeps what is already cast.
                if (role.person || role.character.empty()) continue;
                const auto found = std::find_if(characters.begin(), characters.end(),
                                                [&](const auto& person) { return person && person->name == role.character; });
                if (found == characters.end()) {
                    Engine::Log::Warning("[TestData] Story " + story->name + " names the character " + role.character +
                                         ", who has no asset.");
                    continue;
                }
                // The asset is shared, not copied: roles naming the same character point to one
                // person.
                role.person = *found;
            }
        }
    }
}

TestData TestData::FromContent() {
    TestData result;
    result.data = GameData::LoadFromContent();
    result.Load(result.data.decks);
    result.CastCharacters(StoryCharacterManager::LoadAssets());
    return result;
}

}  // namespace Vaskor
