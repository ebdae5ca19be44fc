#pragma once
// The content decks and the dealable pools built from the decks in use.
//
// A deck is one row of the decks table: a content pack with its own
// villagers (generated from per-wealth demographics), scripted persons and
// stories (named in the same cells), a sin table ("Decks/" + name), an icon
// and banner, an unlock message and unlock modifiers. "Tutorial" is in use
// from the start; selector decks only describe professions and are never
// dealt from. GameDecks holds the definitions in table order and the pools
// of the decks in use: the season's confession pool (whose random deck
// holds every villager card), the scripted persons, the story cards and the
// global sin dealer. The save section is "decks".
//
// Wealth-tier cell: one line per entry, "Profession(male/female)"; in a
// selector deck a bare "Profession" counts one of each; in any other deck a
// bare name is a custom card (a card graph, else a story, of the deck).
// Unlock-modifier cell: one line per modifier, "Skin(name)",
// "Difficulty(name)", "DeedPool(size)". Bad lines warn and are skipped.
//
// Lookups by name never create a deck (FindDeck); only loading a save that
// names a deck the table no longer has creates an empty one for its people.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/Routine.h"
#include "rules/IAchievable.h"
#include "rules/IPerson.h"
#include "rules/ISin.h"
#include "rules/SinData.h"
#include "rules/SinGroup.h"
#include "rules/SinStream.h"

class NameManager;
class PersonData;
class RandomPerson;
class ScriptedPerson;

namespace Imbrel {
class CSVData;
}
namespace Yarrik {
class Story;
}

namespace Vaskor {

class CardGraph;
class ConfessionPool;
class DeadlySins;
class Game;
class SinCardDealer;
class StoryCard;

class GameDeckDefinition : public IAchievable {
public:
    struct DemographicEntry {
        std::string profession;
        int maleCount = 0;
        int femaleCount = 0;

        friend bool operator==(const DemographicEntry&, const DemographicEntry&) = default;
    };

    explicit GameDeckDefinition(std::string name = {});

    std::string improvementName;
    // Beggar to Royalty; a tier without entries may be absent.
    std::map<IPerson::Wealth, std::vector<DemographicEntry>> wealthTiers;
    std::vector<std::shared_ptr<PersonData>> people;
    std::vector<std::shared_ptr<CardGraph>> special;
    std::vector<std::shared_ptr<Yarrik::Story>> stories;
    std::vector<SinDataPtr> singularSins;
    std::vector<SinGroupData> groupSins;
    // No table fills it; a saved stream card looks here.
    std::vector<SinStreamData> sinStreams;
    std::string name;
    // Resource paths: "Decks/Icons/" + Icon, "Decks/headers/" + banner (empty without a banner).
    IPerson::Sprite icon;
    IPerson::Sprite header;
    std::string progressViewName;
    bool unlockTriggersPopup = false;
    std::string unlockMessage;
    std::string unlockModifiers;
    bool isSelector = false;
    bool isInUse = false;
    bool achievementSeen = false;

    // Fills the fields from one row of the decks table.
    void LoadCSV(const Imbrel::CSVData& row);
    // Parses one wealth-tier cell into that tier's list.
    void LoadProfessions(const std::string& text, IPerson::Wealth wealth);
    // The card graph at "Situations/<deck>/Special/<name>", else the story at
    // ".../Stories/<name>"; neither: a warning.
    void LoadCustomProfession(const std::string& customName);
    // Reads the sin table "Decks/" + name into the deck and into the list of
    // all sins. A table that cannot be read leaves the deck without sins,
    // with a warning; a row that cannot be read is skipped.
    void LoadSins(DeadlySins& sins);
    void AddSingularSin(SinDataPtr row);
    // One Sin per singular row, then one SinGroup per group.
    std::vector<SinPtr> CreateSingularSins(Game* game) const;
    // Replaces `people`: per tier (Beggar to Royalty), per entry, the men then
    // the women, numbered from 0 through the whole deck.
    void CreatePeople(const NameManager& names);
    bool HasProfession(const std::string& profession) const;
    int ComputePeopleCount() const;
    bool ShouldDisplay() const;
    // Has a banner and is not "Hamlet".
    bool IsGrowthDeck() const;
    void ApplyUnlockModifiers(Game* game) const;
    // A hard reset takes any deck but "Tutorial" out of use; every story and
    // special graph starts over.
    void Reset(bool hardReset);

    std::string GetTitle() const override { return improvementName; }
    std::string GetDescription() const override { return unlockMessage; }
    std::string GetIcon() const override { return icon; }
    std::string GetReward() const override { return {}; }
    bool IsUnlocked() const override { return ShouldDisplay(); }
    bool IsUnseen() const override { return !achievementSeen; }
    void SetSeen() override { achievementSeen = true; }
};

using DeckPtr = std::shared_ptr<GameDeckDefinition>;

class GameDecks {
public:
    GameDecks();
    ~GameDecks();
    GameDecks(const GameDecks&) = delete;
    GameDecks& operator=(const GameDecks&) = delete;

    // In table order.
    std::vector<DeckPtr> decks;
    // Null until a game is created or loaded.
    std::unique_ptr<ConfessionPool> confessions;
    std::vector<std::shared_ptr<ScriptedPerson>> scriptedPeople;
    std::vector<std::shared_ptr<StoryCard>> stories;
    // The global sin dealer; an empty one from Initialize on.
    std::unique_ptr<SinCardDealer> sins;
    // Unlocked growth decks waiting for the end of the season.
    std::vector<DeckPtr> pendingGrowths;
    Game* game = nullptr;
    // The confessionary skin a deck's unlock asked for; the skin manager
    // applies it once it exists.
    std::string requestedSkin;

    // Start-up: reads the decks table (GameData::decks), waits a frame, then
    // reads one deck's sin table per frame. The decks must outlive it.
    Engine::Routine Initialize(Game* game);
    // The same at once.
    void ReadDataSync(Game* game);

    // New game: fresh pools; every deck gets its people; decks in use join.
    void Create(Game* game, const NameManager& names);
    // New priest: the pool restarts, scripted persons and story cards reset,
    // the dealer's counts are normalised.
    void Reset();
    void HardReset();
    // Puts a deck's content into play.
    void Append(GameDeckDefinition& deck, bool addToSituationDealer);
    void UnlockDeck(const std::string& name);

    // Null when no deck has that name.
    DeckPtr FindDeck(const std::string& name) const;
    // FindDeck, else a new empty definition of that name, stored (loading only).
    DeckPtr GetOrCreateDeck(const std::string& name);
    std::shared_ptr<Yarrik::Story> GetStoryById(const std::string& id, const std::string& deck) const;
    std::shared_ptr<CardGraph> GetScriptedPersonById(const std::string& id) const;
    // "deck:number" in the confession pool's random deck; null with a warning.
    std::shared_ptr<RandomPerson> GetRandomPerson(const std::string& refID) const;
    // "deck:number" in that deck's people; null with a warning.
    std::shared_ptr<PersonData> GetPersonData(const std::string& refID) const;
    int GetUnlockDeckCount() const;

    Engine::Json ToJSON() const;
    void FromJSON(const Engine::Json& node);

private:
    void ReadTable(const std::string& table);
    void StoreDeck(DeckPtr deck);
};

}  // namespace Vaskor
