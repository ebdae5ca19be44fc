/*
 * Turns the decks table into deck definitions and puts the decks in use into play. ReadTable keeps
 * the definitions in table order, and LoadSins adds their sins from a table per deck. Create then
 * gives each deck its villagers, builds the shared pools of confessions, scripted people, stories
 * and sins, and has Append copy the decks in use into them. UnlockDeck adds one more deck to a
 * game under way, and so needs pools made by Create or FromJSON. The save holds the flags, people
 * and pools but not the table's texts, so the table has to be read before a save is loaded over
 * it.
 */
#include "core/GameDecks.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/Game.h"
#include "core/OccurenceDeck.h"
#include "core/Settlement.h"
#include "core/SituationDealer.h"
#include "core/SituationID.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/Resources.h"
#include "foundation/CSVReader.h"
#include "rules/BonusManager.h"
#include "rules/ConfessionPool.h"
#include "rules/DeadlySins.h"
#include "rules/Factory.h"
#include "rules/NameManager.h"
#include "rules/PersonData.h"
#include "rules/RandomPerson.h"
#include "rules/ScriptedPerson.h"
#include "rules/Sin.h"
#include "rules/SinCardDealer.h"
#include "rules/SplitText.h"
#include "story/CardGraph.h"
#include "story/StoryCharacterManager.h"
#include "story/Story.h"
#include "story/StoryCard.h"

namespace Vaskor {
namespace {

using Wealth = IPerson::Wealth;

// The wealth-tier columns of the decks table, in tier order.
constexpr std::pair<const char*, Wealth> kTierColumns[] = {
    {"Beggar", Wealth::Beggar}, {"Poor", Wealth::Poor},       {"Commoner", Wealth::Commoner},
    {"Decent", Wealth::Decent}, {"Wealthy", Wealth::Wealthy}, {"Royalty", Wealth::Royalty},
};

// The names LoadCSV asks for; ReadTable checks the header against them. A column newly read there
// belongs here too, or a table lacking it gives empty cells without a warning.
constexpr const char* kColumns[] = {"Deck",     "ImprovementName", "isSelector",    "Beggar",         "Poor",
                                    "Commoner", "Decent",          "Wealthy",       "Royalty",        "Icon",
                                    "banner",   "ProgressName",    "UnlockMessage", "UnlockModifiers"};

// The cell as text; "" for a column the table lacks (warned once per table).
std::string Cell(const Imbrel::CSVData& row, const char* column) {
    return row.ContainsKey(column) ? row.Item(column) : std::string();
}

std::optional<int> ParseCount(const std::string& text) {
    std::optional<std::int32_t> value = Engine::ParseInt32(text);
    // Zero is a valid count; a negative number or text that is no number gives none, which the
    // callers report.
    if (!value || *value < 0) return std::nullopt;
    return *value;
}

}  // namespace

// ---- GameDeckDefinition ----

GameDeckDefinition::GameDeckDefinition(std::string deckName) : name(std::move(deckName)) {}

// Expects a fresh definition: the tiers are cleared, but the custom cards found on the way are
// added to the stories and special lists. The name and isSelector come before the professions
// because LoadProfessions builds paths from the one and reads lone names by the other.
void GameDeckDefinition::LoadCSV(const Imbrel::CSVData& row) {
    name = Cell(row, "Deck");
    improvementName = Cell(row, "ImprovementName");
    // Whatever text the cell holds marks a selector, "0" and "no" included; an empty cell means an
    // ordinary deck.
    isSelector = !Cell(row, "isSelector").empty();
    wealthTiers.clear();
    for (const auto& [column, wealth] : kTierColumns) LoadProfessions(Cell(row, column), wealth);
    std::string iconName = Cell(row, "Icon");
    icon = iconName.empty() ? std::string() : "Decks/Icons/" + iconName;
    std::string banner = Cell(row, "banner");
    header = banner.empty() ? std::string() : "Decks/headers/" + banner;
    progressViewName = Cell(row, "ProgressName");
    unlockMessage = Cell(row, "UnlockMessage");
    unlockTriggersPopup = !unlockMessage.empty();
    unlockModifiers = Cell(row, "UnlockModifiers");
    // The one deck in play without being unlocked; Reset(true) leaves its flag alone for the same
    // effect.
    if (name == "Tutorial") isInUse = true;
}

void GameDeckDefinition::LoadProfessions(const std::string& text, IPerson::Wealth wealth) {
    // The tier is entered in the map even when its cell is empty, so after LoadCSV the six tiers
    // are present.
    std::vector<DemographicEntry>& tier = wealthTiers[wealth];
    for (const std::string& line : SplitText(text, "\r\n")) {
        // A line such as "Miller(2/1)" splits into "Miller" and "2/1", which means two men and one
        // woman. A malformed line is reported and skipped, and the lines after it are still read.
        std::vector<std::string> pieces = SplitText(line, "()");
        if (pieces.size() == 2) {
            std::vector<std::string> counts = SplitText(pieces[1], "/");
            if (counts.size() != 2) {
                Engine::Log::Warning("[GameDeckDefinition] Incorrect profession count tokens: " +
                                     std::to_string(counts.size()));
                continue;
            }
            std::optional<int> male = ParseCount(counts[0]);
            std::optional<int> female = ParseCount(counts[1]);
            if (!male || !female) {
                Engine::Log::Warning("[GameDeckDefinition] Incorrect profession counts in deck " + name + ": " + line);
                continue;
            }
            tier.push_back({pieces[0], *male, *female});
        } else if (pieces.size() == 1) {
            // A name without counts has two meanings. In a selector it is a profession with one
            // man and one woman; in an ordinary deck it names a scripted person or a story.
            if (isSelector) {
                tier.push_back({pieces[0], 1, 1});
            } else {
                LoadCustomProfession(pieces[0]);
            }
        } else {
            Engine::Log::Warning("[GameDeckDefinition] Incorrect token count: " + std::to_string(pieces.size()));
        }
    }
}

void GameDeckDefinition::LoadCustomProfession(const std::string& customName) {
    // The scripted person wins when both assets exist. "Smuggler" in deck "Harbor" is sought as
    // "Situations/Harbor/Special/Smuggler", then as "Situations/Harbor/Stories/Smuggler". The
    // owner deck is recorded before the card is stored, as a story is later looked up by its deck
    // and name together.
    if (std::shared_ptr<CardGraph> graph = CardGraph::Load("Situations/" + name + "/Special/" + customName)) {
        graph->SetOwnerDeck(name);
        special.push_back(std::move(graph));
    } else if (std::shared_ptr<Yarrik::Story> story =
                   Yarrik::Story::Load("Situations/" + name + "/Stories/" + customName)) {
        story->SetOwnerDeck(name);
        stories.push_back(std::move(story));
    } else {
        Engine::Log::Warning("[GameDeckDefinition] Deck " + name + " cannot find custom card: " + customName);
    }
}

void GameDeckDefinition::LoadSins(DeadlySins& sins) {
    // The deck's own lists are rebuilt, but its rows are added to the shared sins.allSins without
    // a check for earlier ones, so a deck is loaded once per set of sins.
    singularSins.clear();
    groupSins.clear();
    std::optional<std::string> table = Engine::Resources::LoadText("Decks/" + name);
    if (!table) return;  // a deck without a sin table has no sins
    // Rows are gathered here first. If the reader throws halfway, neither allSins nor the deck has
    // received any of them.
    std::vector<SinDataPtr> rows;
    try {
        Imbrel::CSVReader reader(*table);
        for (const Imbrel::CSVData& row : reader.data()) {
            std::optional<SinData> loaded = SinData::FromCSV(row, &sins);
            if (!loaded) continue;
            loaded->deck = name;
            rows.push_back(std::make_shared<const SinData>(std::move(*loaded)));
        }
    } catch (const std::exception& error) {
        Engine::Log::Warning("[GameDeckDefinition] Cannot read the sins of deck " + name + ": " + error.what() +
                             " The deck has no sins.");
        return;
    }
    for (SinDataPtr& row : rows) {
        // Both places share one immutable row: the pointer is copied here and moved on the next
        // line.
        sins.allSins.push_back(row);
        AddSingularSin(std::move(row));
    }
}

void GameDeckDefinition::AddSingularSin(SinDataPtr row) {
    // Rows without a group stand alone; the others are gathered under their group in order of
    // first appearance. Rows with the groups "", "theft" and "theft" give one single sin and one
    // group of two.
    if (row->group.empty()) {
        singularSins.push_back(std::move(row));
        return;
    }
    auto group =
        std::find_if(groupSins.begin(), groupSins.end(), [&](const SinGroupData& g) { return g.id == row->group; });
    if (group == groupSins.end()) {
        // Braces are evaluated from left to right, so the group's id is read before the row is
        // moved away.
        groupSins.push_back(SinGroupData{row->group, {std::move(row)}});
    } else {
        group->sins.push_back(std::move(row));
    }
}

// Makes new cards on each call, with one card for a whole group: four single sins and two groups
// of three give six cards, not ten.
std::vector<SinPtr> GameDeckDefinition::CreateSingularSins(Game* game) const {
    std::vector<SinPtr> cards;
    for (const SinDataPtr& row : singularSins) cards.push_back(std::make_shared<Sin>(game, row));
    for (const SinGroupData& group : groupSins) cards.push_back(std::make_shared<SinGroup>(game, group));
    return cards;
}

// Numbers the villagers from 0 in tier order, men before women within an entry. "Tramp(2/1)" among
// the beggars and "Weaver(0/1)" among the poor give ids 0 and 1 to the men, 2 to the woman and 3
// to the weaver. Ids are unique within a deck, which is why references carry the deck's name too.
// The old people are replaced, so earlier references may then mean someone else.
void GameDeckDefinition::CreatePeople(const NameManager& names) {
    std::vector<std::shared_ptr<PersonData>> created;
    int nextId = 0;
    auto make = [&](const DemographicEntry& entry, IPerson::Gender gender, Wealth wealth) {
        auto person = std::make_shared<PersonData>(nextId++);
        person->deck = name;
        person->gender = gender;
        person->wealth = wealth;
        person->firstName = names.GetFirstName(gender);
        person->familyName = names.GetFamilyName();
        person->profession = entry.profession;
        created.push_back(std::move(person));
    };
    for (const auto& [column, wealth] : kTierColumns) {
        auto tier = wealthTiers.find(wealth);
        if (tier == wealthTiers.end()) continue;
        for (const DemographicEntry& entry : tier->second) {
            for (int i = 0; i < entry.maleCount; ++i) make(entry, IPerson::Gender::Male, wealth);
            for (int i = 0; i < entry.femaleCount; ++i) make(entry, IPerson::Gender::Female, wealth);
        }
    }
    people = std::move(created);
}

bool GameDeckDefinition::HasProfession(const std::string& profession) const {
    for (const auto& [wealth, tier] : wealthTiers) {
        for (const DemographicEntry& entry : tier) {
            if (entry.profession == profession) return true;
        }
    }
    return false;
}

// Counts from the table's entries and not from `people`, so it answers before any villager is
// created.
int GameDeckDefinition::ComputePeopleCount() const {
    int count = 0;
    for (const auto& [wealth, tier] : wealthTiers) {
        for (const DemographicEntry& entry : tier) count += entry.maleCount + entry.femaleCount;
    }
    return count;
}

bool GameDeckDefinition::ShouldDisplay() const { return isInUse && !isSelector && unlockTriggersPopup; }

// A header picture marks a growth; "Hamlet" is excluded even when it has one.
bool GameDeckDefinition::IsGrowthDeck() const { return !header.empty() && name != "Hamlet"; }

void GameDeckDefinition::ApplyUnlockModifiers(Game* game) const {
    if (unlockModifiers.empty() || !game) return;
    // One modifier per line, applied in the written order: "DeedPool(30)" gives "DeedPool" and
    // "30", and the confession pool is replenished with 30. Pieces after the second are ignored,
    // and a modifier whose manager does not exist has no effect and gives no warning.
    for (const std::string& line : SplitText(unlockModifiers, "\r\n")) {
        std::vector<std::string> pieces = SplitText(line, "() \t");
        if (pieces.size() < 2) {
            Engine::Log::Warning("[GameDeckDefinition] Broken line: " + line);
            continue;
        }
        const std::string& function = pieces[0];
        if (function == "Skin") {
            // The skin manager applies it once it exists.
            if (game->decks) game->decks->requestedSkin = pieces[1];
        } else if (function == "Difficulty") {
            if (game->bonuses) game->bonuses->SetDifficulty(BonusManager::GetDifficultyByString(pieces[1]));
        } else if (function == "DeedPool") {
            std::optional<int> size = ParseCount(pieces[1]);
            if (!size) {
                Engine::Log::Warning("[GameDeckDefinition] Incorrect parameter " + pieces[1] +
                                     " for DeedPool modifier.");
                return;
            }
            if (game->decks && game->decks->confessions) game->decks->confessions->Replenish(*size);
        } else {
            Engine::Log::Warning("[GameDeckDefinition] Unhandled function: " + function);
        }
    }
}

// A soft reset, as Create does it, keeps the unlocked decks unlocked. A hard one also takes them
// out of use and forgets that their achievement was seen, except for "Tutorial".
void GameDeckDefinition::Reset(bool hardReset) {
    if (hardReset && name != "Tutorial") {
        isInUse = false;
        achievementSeen = false;
    }
    for (const auto& story : stories) story->Reset(hardReset);
    for (const auto& graph : special) graph->Reset();
}

// ---- GameDecks ----

GameDecks::GameDecks() = default;

GameDecks::~GameDecks() = default;

Engine::Routine GameDecks::Initialize(Game* g) {
    game = g;
    sins = std::make_unique<SinCardDealer>(g);
    ReadTable(g ? g->data.decks : std::string());
    co_await Engine::NextFrame();
    // The loop waits a frame per deck, and `decks` may be changed meanwhile; iterating over a copy
    // keeps the iterators valid and the decks alive.
    const std::vector<DeckPtr> inTableOrder = decks;
    for (const DeckPtr& deck : inTableOrder) {
        if (deck->isSelector || !game || !game->sins) continue;
        deck->LoadSins(*game->sins);
        co_await Engine::NextFrame();
    }
}

// The same steps as Initialize without the waits. Nothing else runs in between, so it can walk
// `decks` directly; a change to one of the two belongs in the other as well.
void GameDecks::ReadDataSync(Game* g) {
    game = g;
    sins = std::make_unique<SinCardDealer>(g);
    ReadTable(g ? g->data.decks : std::string());
    for (const DeckPtr& deck : decks) {
        if (!deck->isSelector && game && game->sins) deck->LoadSins(*game->sins);
    }
}

void GameDecks::ReadTable(const std::string& table) {
    if (table.empty()) {
        Engine::Log::Warning("[GameDecks] The decks table is missing.");
        return;
    }
    // Decks stored before an exception stay; the failure is reported and does not stop the
    // start-up.
    try {
        Imbrel::CSVReader reader(table);
        for (const char* column : kColumns) {
            const auto& header = reader.header();
            if (std::find(header.begin(), header.end(), column) == header.end()) {
                Engine::Log::Warning(std::string("[GameDecks] The decks table lacks the column ") + column + ".");
            }
        }
        for (const Imbrel::CSVData& row : reader.data()) {
            auto deck = std::make_shared<GameDeckDefinition>();
            deck->LoadCSV(row);
            StoreDeck(std::move(deck));
        }
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("[GameDecks] Cannot read the decks table: ") + error.what());
    }
}

void GameDecks::StoreDeck(DeckPtr deck) {
    // Names are unique in `decks`. Rows A, B, A leave the second A followed by B: the later
    // definition replaces the earlier one whole, nothing is merged, and the order that Create and
    // the save follow is kept.
    auto same = std::find_if(decks.begin(), decks.end(), [&](const DeckPtr& d) { return d->name == deck->name; });
    if (same == decks.end()) {
        decks.push_back(std::move(deck));
    } else {
        *same = std::move(deck);  // a later row replaces an earlier one, in its place
    }
}

void GameDecks::Create(Game* g, const NameManager& names) {
    game = g;
    // The pools are made before the loop because Append refuses to work without the confessions
    // and the sin dealer.
    confessions = std::make_unique<ConfessionPool>();
    scriptedPeople.clear();
    stories.clear();
    sins = std::make_unique<SinCardDealer>(g);
    for (const DeckPtr& deck : decks) {
        // Decks not in use get their people as well, so UnlockDeck finds them ready. People come
        // before Append, which makes the villagers' cards from them.
        deck->CreatePeople(names);
        deck->Reset(false);
        if (deck->isInUse) Append(*deck, false);
    }
}

// Resets the cards where they are: the same villagers, scripted people and stories stay in play,
// unlike in Create, which builds the pools anew.
void GameDecks::Reset() {
    if (confessions) confessions->Reset();
    for (const auto& person : scriptedPeople) person->Reset();
    for (const auto& card : stories) card->Reset();
    if (sins) sins->NormalizeOccurences();
}

void GameDecks::HardReset() {
    // Reaches the definitions alone. Cards already in the pools stay there until Create or
    // FromJSON rebuilds them.
    for (const DeckPtr& deck : decks) deck->Reset(true);
}

void GameDecks::Append(GameDeckDefinition& deck, bool addToSituationDealer) {
    // Nothing below checks whether the deck is in play already, and a second call would add its
    // cards again; UnlockDeck guards against that with isInUse.
    if (!confessions || !sins) {
        Engine::Log::Warning("[GameDecks] No game is created; cannot put deck " + deck.name + " into play.");
        return;
    }
    OccurenceDeck arrivals;
    for (const std::shared_ptr<PersonData>& record : deck.people) {
        auto villager = std::make_shared<RandomPerson>();
        villager->InitializeData(record);
        villager->Initialize(game);
        arrivals.Append(villager);
    }
    // The newcomers are shuffled among themselves before they join, so this shuffle does not touch
    // the cards already in the pool.
    arrivals.Shuffle();
    confessions->random.Append(arrivals);

    // Marks where this deck's cards begin, so the dealer is given the new ones alone: with four
    // stories in play and two arriving, the loop below covers indices 4 and 5. Indices stay valid
    // when the vectors grow, which iterators would not.
    const std::size_t firstNewPerson = scriptedPeople.size();
    const std::size_t firstNewStory = stories.size();
    for (const std::shared_ptr<CardGraph>& graph : deck.special) {
        try {
            // A card that cannot be made costs that card alone; the deck's other cards still come
            // into play.
            scriptedPeople.push_back(ScriptedPerson::ParseID(game, graph->name));
        } catch (const std::exception& error) {
            Engine::Log::Warning(std::string("[GameDecks] ") + error.what());
        }
    }
    for (const std::shared_ptr<Yarrik::Story>& story : deck.stories) {
        if (std::shared_ptr<StoryCard> card = StoryCard::Create(game, story)) {
            stories.push_back(std::move(card));
        } else {
            Engine::Log::Warning("[GameDecks] Story cards are not available; story " + story->name + " of deck " +
                                 deck.name + " is not dealt.");
        }
    }
    sins->Append(deck);
    // False from Create, true from UnlockDeck, where the dealer is already at work and has to
    // learn of the new cards.
    if (addToSituationDealer && game && game->situations) {
        for (std::size_t i = firstNewPerson; i < scriptedPeople.size(); ++i) {
            const std::shared_ptr<ScriptedPerson>& person = scriptedPeople[i];
            // The weight comes from the graph, so a person without one cannot be given to the
            // dealer.
            if (!person || !person->graph) continue;
            game->situations->AddSituation(std::make_shared<SituationID>(person->AsSituationRef()),
                                           person->graph->initialWeight);
        }
        for (std::size_t i = firstNewStory; i < stories.size(); ++i) {
            const StoryCard& card = *stories[i];
            auto reference = std::make_shared<SituationID>();
            reference->type = ISituation::Type::Story;
            // The deck and the name together form the key that GetStoryById looks a story up by.
            // The card's weight serves both as the reference's base weight and as its weight in
            // the dealer.
            reference->deckID = card.story->deck;
            reference->id = card.story->name;
            reference->baseWeight = card.weight;
            game->situations->AddSituation(reference, card.weight);
        }
    }
    // Comes after the deck's villagers have joined, so a DeedPool modifier works on a pool that
    // includes them. Create passes here too, so the modifiers of the decks in use are applied
    // again at each new game.
    deck.ApplyUnlockModifiers(game);
    if (game && game->storyCharManager) game->storyCharManager->OnDeckUnlocked(deck.name);
}

void GameDecks::UnlockDeck(const std::string& name) {
    DeckPtr deck = FindDeck(name);
    if (!deck) {
        Engine::Log::Warning("[GameDecks] Cannot find deck " + name + " to unlock.");
        return;
    }
    if (deck->isInUse) {
        Engine::Log::Warning("[GameDecks] Deck " + name + " already in use.");
        return;
    }
    // Set before Append and kept even when Append refuses for want of pools; the next Create then
    // puts the deck into play.
    deck->isInUse = true;
    Append(*deck, true);
}

DeckPtr GameDecks::FindDeck(const std::string& name) const {
    auto found = std::find_if(decks.begin(), decks.end(), [&](const DeckPtr& d) { return d->name == name; });
    return found == decks.end() ? nullptr : *found;
}

// Lets a load keep a saved deck that the table does not have. Such a deck starts with its name
// alone: no professions, texts or custom cards.
DeckPtr GameDecks::GetOrCreateDeck(const std::string& name) {
    if (DeckPtr deck = FindDeck(name)) return deck;
    auto deck = std::make_shared<GameDeckDefinition>(name);
    decks.push_back(deck);
    return deck;
}

std::shared_ptr<Yarrik::Story> GameDecks::GetStoryById(const std::string& id, const std::string& deck) const {
    for (const DeckPtr& definition : decks) {
        for (const auto& story : definition->stories) {
            if (story->deck == deck && story->name == id) return story;
        }
    }
    Engine::Log::Warning("[GameDecks] Cannot find story of id: " + id);
    return nullptr;
}

std::shared_ptr<CardGraph> GameDecks::GetScriptedPersonById(const std::string& id) const {
    for (const DeckPtr& definition : decks) {
        for (const auto& graph : definition->special) {
            // Matched by name without the deck, so when two decks share a name the first in table
            // order is returned.
            if (graph->name == id) return graph;
        }
    }
    Engine::Log::Warning("[GameDecks] Cannot find ScriptedPerson (as CardGraph) for id: " + id);
    return nullptr;
}

namespace {

// "deck:number" as its two parts; none when it is not of that form.
std::optional<std::pair<std::string, int>> SplitRefID(const std::string& refID) {
    std::vector<std::string> pieces = SplitText(refID, ":");
    // "Harbor:7" gives "Harbor" and 7. A deck name containing a colon would make three parts and
    // be refused.
    if (pieces.size() != 2) return std::nullopt;
    std::optional<std::int32_t> number = Engine::ParseInt32(pieces[1]);
    if (!number) return std::nullopt;
    return std::make_pair(pieces[0], *number);
}

}  // namespace

std::shared_ptr<RandomPerson> GameDecks::GetRandomPerson(const std::string& refID) const {
    auto ref = SplitRefID(refID);
    if (!ref) {
        Engine::Log::Warning("[GameDecks] Invalid RandomPerson reference id: " + refID);
        return nullptr;
    }
    Imbrel::Cards::CardPtr card;
    if (confessions) {
        // Looks among the cards in the confession pool, so a villager whose deck is not in play is
        // not found here, though GetPersonData does find the record. Cards of other kinds and
        // villagers without data are passed over.
        card = confessions->random.Find([&](const Imbrel::Cards::CardPtr& candidate) {
            const auto* villager = dynamic_cast<const RandomPerson*>(candidate.get());
            return villager && villager->data && villager->data->deck == ref->first &&
                   villager->data->id == ref->second;
        });
    }
    if (!card) {
        Engine::Log::Warning("[GameDecks] Cannot find RandomPerson by reference: " + refID);
        return nullptr;
    }
    return std::dynamic_pointer_cast<RandomPerson>(card);
}

std::shared_ptr<PersonData> GameDecks::GetPersonData(const std::string& refID) const {
    auto ref = SplitRefID(refID);
    if (!ref) {
        Engine::Log::Warning("[GameDecks] Invalid PersonData reference id: " + refID);
        return nullptr;
    }
    if (DeckPtr deck = FindDeck(ref->first)) {
        for (const auto& person : deck->people) {
            if (person->id == ref->second) return person;
        }
    }
    Engine::Log::Warning("[GameDecks] Cannot find PersonData by reference: " + refID);
    return nullptr;
}

int GameDecks::GetUnlockDeckCount() const {
    // Counts whatever is in use, so "Tutorial" is included as long as its flag is set.
    return static_cast<int>(std::count_if(decks.begin(), decks.end(), [](const DeckPtr& d) { return d->isInUse; }));
}

Engine::Json GameDecks::ToJSON() const {
    Engine::Json root = Engine::Json::MakeObject();
    Engine::Json& gameDecks = root.Set("gameDecks", Engine::Json::MakeArray());
    for (const DeckPtr& deck : decks) {
        // Selectors are not saved; they come from the table again.
        if (deck->isSelector) continue;
        Engine::Json entry = Engine::Json::MakeObject();
        entry.Set("name", deck->name);
        entry.Set("isInUse", deck->isInUse);
        entry.Set("achievementSeen", deck->achievementSeen);
        Engine::Json& people = entry.Set("people", Engine::Json::MakeArray());
        // The people are written through a reference into the entry, so they must be complete
        // before the entry is moved into the array.
        for (const auto& person : deck->people) people.Add(person->ToJSON());
        gameDecks.Add(std::move(entry));
    }
    // Before a game is created there is no dealer or pool; empty ones are written in their place,
    // so FromJSON finds the same keys in either case.
    root.Set("sinDealer", sins ? sins->ToJSON() : SinCardDealer(game).ToJSON());
    root.Set("confessions", confessions ? confessions->ToJSON() : ConfessionPool().ToJSON());
    Engine::Json& scripted = root.Set("scriptedPeople", Engine::Json::MakeArray());
    for (const auto& person : scriptedPeople) scripted.Add(person->ToJSON());
    Engine::Json& storyCards = root.Set("stories", Engine::Json::MakeArray());
    for (const auto& card : stories) storyCards.Add(card->ToJSON());
    Engine::Json& growths = root.Set("pendingGrowths", Engine::Json::MakeArray());
    // Stored by name; the load finds the definition again through FindDeck.
    for (const DeckPtr& deck : pendingGrowths) growths.Add(deck->name);
    return root;
}

void GameDecks::FromJSON(const Engine::Json& node) {
    // The loaded people replace any an earlier load left in the settlement.
    if (game && game->settlement) game->settlement->allPeopleData.clear();
    // The decks and their people come first, so what is loaded afterwards can look them up, as the
    // pending growths do. A deck that the save does not list keeps its present flags and people.
    for (const Engine::Json& entry : node["gameDecks"].Elements()) {
        const std::string& name = entry["name"].Text();
        if (name.empty()) {
            Engine::Log::Warning("[GameDecks] A saved deck without a name is skipped.");
            continue;
        }
        DeckPtr deck = GetOrCreateDeck(name);
        deck->isInUse = entry["isInUse"].AsBool();
        deck->achievementSeen = entry["achievementSeen"].AsBool();
        std::vector<std::shared_ptr<PersonData>> people;
        for (const Engine::Json& saved : entry["people"].Elements()) {
            auto person = std::make_shared<PersonData>();
            person->FromJSON(saved);
            people.push_back(person);
            // The settlement's list and the deck share the same record, so a change made through
            // one is seen through the other.
            if (game && game->settlement) game->settlement->allPeopleData.push_back(std::move(person));
        }
        deck->people = std::move(people);
    }

    sins = std::make_unique<SinCardDealer>(game);
    sins->FromJSON(node["sinDealer"]);
    confessions = std::make_unique<ConfessionPool>();
    confessions->FromJSON(node["confessions"]);

    scriptedPeople.clear();
    for (const Engine::Json& saved : node["scriptedPeople"].Elements()) {
        try {
            // A saved card of another kind casts to null and is left out without a warning. One
            // that throws is reported, and loading goes on with the next; the stories below follow
            // the same rule.
            if (auto person = std::dynamic_pointer_cast<ScriptedPerson>(Factory::CardFromJSON(saved))) {
                scriptedPeople.push_back(std::move(person));
            }
        } catch (const std::exception& error) {
            Engine::Log::Warning(std::string("[GameDecks] Cannot load scripted person: ") + error.what());
        }
    }
    stories.clear();
    for (const Engine::Json& saved : node["stories"].Elements()) {
        try {
            if (auto card = std::dynamic_pointer_cast<StoryCard>(Factory::CardFromJSON(saved))) {
                stories.push_back(std::move(card));
            }
        } catch (const std::exception& error) {
            Engine::Log::Warning(std::string("[GameDecks] Cannot load story card: ") + error.what());
        }
    }
    pendingGrowths.clear();
    for (const Engine::Json& saved : node["pendingGrowths"].Elements()) {
        // FindDeck rather than GetOrCreateDeck: a growth whose deck is unknown is reported and
        // dropped instead of becoming an upgrade without content.
        if (DeckPtr deck = FindDeck(saved.Text())) {
            pendingGrowths.push_back(std::move(deck));
        } else {
            Engine::Log::Warning("[GameDecks] Cannot find deck for pending growth: " + saved.Text());
        }
    }
}

}  // namespace Vaskor
