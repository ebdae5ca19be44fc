#pragma once
// The registry of the recurring story characters: every character asset
// under "Characters/", in a fixed order (the characters table's rows first,
// which also carry the achievement name and description, then the other
// assets in the order they load), initialised with the game and kept for the
// whole run. The card factory, character situations, story-person sins and
// special cards find a character here by its asset name; deck unlocks are
// passed on to every character.
//
// A character asset (content/Stories/FORMAT.md) is "Characters/<Name>.json"
// with "firstName", "familyName", "gender", "wealth", "profession", "deck",
// "portrait", "faction" and "sins" (the resource path of its sin table). An
// asset with a problem is skipped with a warning "[StoryCharacterManager]
// <file>: ...".
//
// Save section: {"characters": [each character's record]} in registry
// order. Reading matches each record to its character by "id", so a record
// always reaches its own character even when assets were added or removed
// since the save; a record naming no registered character warns and is
// skipped, and characters without a record keep their state.

#include <memory>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/Routine.h"
#include "rules/StoryPerson.h"

namespace Vaskor {

class Game;

class StoryCharacterManager {
public:
    using Character = std::shared_ptr<StoryPerson>;

    explicit StoryCharacterManager(Game* game) : game_(game) {}

    // The registry, in registry order.
    const std::vector<Character>& characters() const { return characters_; }

    // Loads the assets and the game's characters table and registers them;
    // random roles are initialised at once and not registered; then one
    // registered character is initialised per frame.
    Engine::Routine Initialize();
    // The same with the given assets and table, all at once; every asset is
    // registered, random roles included.
    void InitializeSyncForCount(std::vector<Character> loaded, const std::string& table);

    // The first registered character with that asset name; null when none.
    Character Get(const std::string& id) const;
    // The registered characters of that deck, in registry order.
    std::vector<Character> GetForDeck(const std::string& deck) const;
    // Every registered character releases its rows for that deck.
    void OnDeckUnlocked(const std::string& deck);

    Engine::Json ToJSON() const;
    void FromJSON(const Engine::Json& node);

    // Every readable character asset under "Characters/", by file name
    // (none when the folder is absent).
    static std::vector<Character> LoadAssets();
    // One character asset from its text; null when it has a problem.
    static Character ReadAsset(const std::string& text, const std::string& file, const std::string& name);

private:
    // Registers the table's rows (with their achievement data) and returns
    // the assets that no row named, in their order.
    std::vector<Character> RegisterTable(std::vector<Character> loaded, const std::string& table);

    Game* game_;
    std::vector<Character> characters_;
};

}  // namespace Vaskor
