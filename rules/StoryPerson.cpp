/*
 * Gives a story character its own sins and lets saved overrides replace its profession and wealth.
 * Initialize reads the character's sin table into rows grouped by required deck; unlocking a deck
 * turns that deck's rows into cards for the character's dealer, and GetSin draws from it. The rows
 * in sinData are content and are not saved, while the dealer's cards and counts are.
 */
#include "rules/StoryPerson.h"

#include <exception>

#include "core/Game.h"
#include "engine/Log.h"
#include "foundation/CSVReader.h"
#include "rules/DeadlySins.h"
#include "rules/SinCardDealer.h"
#include "rules/StoryPersonSin.h"

// Starts with a dealer that has no game, so the methods that use sinDealer work before Initialize.
StoryPerson::StoryPerson() : sinDealer(std::make_unique<Vaskor::SinCardDealer>(nullptr)) {}

StoryPerson::~StoryPerson() = default;

void StoryPerson::Initialize(Yarrik::IYarrikContext* newContext) {
    IPerson::Initialize(newContext);
    game = dynamic_cast<Vaskor::Game*>(context);
    // The new dealer is empty: cards arrive through OnDeckUnlocked or FromJSON, which must come
    // after this call.
    sinDealer = std::make_unique<Vaskor::SinCardDealer>(game);
    sinData.clear();
    if (sinDataPool.empty()) return;
    try {
        Imbrel::CSVReader reader(sinDataPool);
        const Vaskor::DeadlySins* sins = game ? game->sins.get() : nullptr;
        for (const Imbrel::CSVData& row : reader.data()) {
            std::optional<Vaskor::SinData> loaded = CustomSinLoader::Load(row, sins);
            if (!loaded) continue;
            // The requirement is copied out before deck is overwritten and the row moved. A row
            // requiring "Farm" is filed under "Farm", but its deck becomes the character's name.
            std::string deckRequirement = loaded->deck;
            loaded->deck = name;
            sinData[deckRequirement].push_back(std::make_shared<const Vaskor::SinData>(std::move(*loaded)));
        }
    } catch (const std::exception& error) {
        Engine::Log::Warning("[StoryPerson] Cannot read the sins of " + name + ": " + error.what());
        // A table that fails midway gives no sins at all, not just the rows read so far.
        sinData.clear();
    }
}

// Keeps no note of decks already unlocked: each call makes new cards and appends them, so call it
// once per deck for a given dealer.
void StoryPerson::OnDeckUnlocked(const std::string& deck) {
    auto found = sinData.find(deck);
    if (found == sinData.end()) return;
    std::vector<Vaskor::SinPtr> cards;
    for (const Vaskor::SinDataPtr& row : found->second)
        cards.push_back(std::make_shared<Vaskor::StoryPersonSin>(game, row));
    sinDealer->Append(cards);
}

std::shared_ptr<Vaskor::ISin> StoryPerson::GetSin() { return sinDealer->GetNextSin(*this); }

// Searches all loaded rows, even those whose deck is still locked; ExtractSin finds only cards
// already in the dealer.
Vaskor::SinDataPtr StoryPerson::GetSinData(int id) const {
    for (const auto& [deck, rows] : sinData) {
        for (const Vaskor::SinDataPtr& row : rows) {
            if (row->id == id) return row;
        }
    }
    return nullptr;
}

std::shared_ptr<Vaskor::Sin> StoryPerson::ExtractSin(int id) const { return sinDealer->FindSin(id); }

std::string StoryPerson::GetProfession() const {
    return overrideProfession.empty() ? IPerson::GetProfession() : overrideProfession;
}

IPerson::Wealth StoryPerson::GetWealth() const {
    return overrideWealth == Wealth::Invalid ? IPerson::GetWealth() : overrideWealth;
}

IPerson::Sprite StoryPerson::GetPortrait() const { return portrait.empty() ? IPerson::GetPortrait() : portrait; }

Engine::Json StoryPerson::ToJSON() const {
    Engine::Json node = Engine::Json::MakeObject();
    node.Set("type", "storyCharacter");
    node.Set("id", name);
    node.Set("newProfession", overrideProfession);
    node.Set("newWealth", static_cast<int>(overrideWealth));
    node.Set("sinDealer", sinDealer->ToJSON());
    node.Set("isInUse", isInUse);
    node.Set("achievementSeen", achievementSeen);
    return node;
}

void StoryPerson::FromJSON(const Engine::Json& root) {
    overrideProfession = root["newProfession"].Text();
    int wealth = root["newWealth"].AsInt();
    // Invalid is accepted because it means "no override" and is what ToJSON writes in that case.
    if (wealth >= 0 && wealth <= static_cast<int>(Wealth::Invalid)) {
        overrideWealth = static_cast<Wealth>(wealth);
    } else {
        Engine::Log::Warning("[StoryPerson] Unknown wealth override " + std::to_string(wealth) + " for " + name + ".");
        overrideWealth = Wealth::Invalid;
    }
    // The dealer's FromJSON appends, so loading starts from an empty one; otherwise cards from
    // decks unlocked earlier would remain beside the saved ones.
    sinDealer = std::make_unique<Vaskor::SinCardDealer>(game);
    sinDealer->FromJSON(root["sinDealer"]);
    isInUse = root["isInUse"].AsBool();
    achievementSeen = root["achievementSeen"].AsBool();
}

// Drops the dealt cards and their counts but keeps sinData, so OnDeckUnlocked can fill the new
// dealer without reading the table again.
void StoryPerson::Reset() {
    overrideProfession.clear();
    overrideWealth = Wealth::Invalid;
    sinDealer = std::make_unique<Vaskor::SinCardDealer>(game);
}
