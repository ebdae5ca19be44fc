#pragma once
// The content the story test harness offers: the decks table read on its
// own, without the game root, each row a deck definition (with its stories
// and special card graphs) stored under its name. A later row with the same
// name replaces the earlier one. A table that cannot be read leaves no decks,
// with a warning. The stories' named roles are cast from the story
// character assets, so the card shows who speaks.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/GameData.h"

class StoryPerson;

namespace Vaskor {

class GameDeckDefinition;

class TestData {
public:
    GameData data;
    std::map<std::string, std::shared_ptr<GameDeckDefinition>> decks;

    // Reads the decks table given as text.
    void Load(const std::string& decksTable);
    // Gives every named role of the decks' stories that has no person the
    // character of that asset name; a name without an asset warns.
    void CastCharacters(const std::vector<std::shared_ptr<StoryPerson>>& characters);
    // The content tables from the content root, then their decks, cast from the character assets.
    static TestData FromContent();
};

}  // namespace Vaskor
