/*
 * Deals sin cards to persons by draw count and category weight. Each entry pairs a card with its
 * count; GetNextSin keeps the cards that suit the person, prefers those whose count equals the
 * shared minimum and draws among them by weight. Saving stores the counts beside the cards, so a
 * loaded dealer goes on from the same balance.
 */
#include "rules/SinCardDealer.h"

#include <cmath>
#include <exception>

#include "core/Game.h"
#include "core/GameDecks.h"
#include "engine/Log.h"
#include "foundation/CardFactory.h"
#include "foundation/WeightedRandomizer.h"
#include "rules/DeadlySins.h"
#include "rules/Sin.h"
#include "rules/SinGroup.h"

namespace Vaskor {

SinCardDealer::SinCardDealer(Game* game) : game(game) {}

// Null cards are dropped here, so the other methods can use an entry's card unchecked. Starting at
// the minimum and not at 0 lets a new card be preferred at once: with a minimum of 2 it joins with
// 2.
void SinCardDealer::AppendEntry(SinPtr sin) {
    if (sin) sins.push_back({std::move(sin), minOccurences});
}

void SinCardDealer::Append(const std::vector<SinPtr>& cards) {
    for (const SinPtr& card : cards) AppendEntry(card);
}

void SinCardDealer::Append(const GameDeckDefinition& deck) { Append(deck.CreateSingularSins(game)); }

// Turns the category's draw weight into a whole number: 1.0 becomes 100, which is also the value
// used without a game or its sins, and 0.25 becomes 25.
int SinCardDealer::CategoryWeight(const ISin& sin) const {
    if (!game || !game->sins) return 100;
    const float weight = game->sins->GetDrawWeight(game->sins->GetCategoryByType(sin.GetDeadlySin()));
    return static_cast<int>(std::nearbyintf(weight * 100.0f));
}

// The second group is used only when the first is empty. With a minimum of 0 and suitable cards at
// counts 0 and 1, only the first card can be drawn. Returns null when no card suits the person.
SinPtr SinCardDealer::GetNextSin(const IPerson& person) {
    using Randomizer = Imbrel::WeightedRandomizer<SinEntry*>;
    auto preferred = std::make_shared<Randomizer::Entries>();
    auto other = std::make_shared<Randomizer::Entries>();
    for (SinEntry& entry : sins) {
        if (!entry.sin->IsCompatible(person)) continue;
        // Placed by the minimum as it stands before this entry lowers it.
        (entry.occurences == minOccurences ? preferred : other)->emplace_back(&entry, CategoryWeight(*entry.sin));
        minOccurences = std::min(minOccurences, entry.occurences);
        maxOccurences = std::max(maxOccurences, entry.occurences);
    }
    const auto& chosen = preferred->empty() ? other : preferred;
    if (chosen->empty()) return nullptr;

    // The drawn value points into the sins list, so nothing may add to or remove from that list
    // between filling the groups and the last use below.
    SinEntry* drawn = Randomizer::From(chosen).TakeOne();
    ++drawn->occurences;
    drawn->sin->OnWillUse(person);
    return drawn->sin;
}

// Returns the first match in list order. The overload with a deck tells apart rows of different
// decks that share an id.
std::shared_ptr<Sin> SinCardDealer::FindSin(int id) const {
    for (const SinEntry& entry : sins) {
        auto sin = std::dynamic_pointer_cast<Sin>(entry.sin);
        if (sin && sin->data && sin->data->id == id) return sin;
    }
    return nullptr;
}

std::shared_ptr<Sin> SinCardDealer::FindSin(int id, const std::string& deck) const {
    for (const SinEntry& entry : sins) {
        auto sin = std::dynamic_pointer_cast<Sin>(entry.sin);
        if (sin && sin->data && sin->data->id == id && sin->data->deck == deck) return sin;
    }
    return nullptr;
}

std::shared_ptr<SinGroup> SinCardDealer::FindSinGroup(const std::string& id, const std::string& deck) const {
    for (const SinEntry& entry : sins) {
        auto group = std::dynamic_pointer_cast<SinGroup>(entry.sin);
        if (group && group->data.id == id && group->GetDeck() == deck) return group;
    }
    return nullptr;
}

// The minimum is zeroed last because both subtractions read it. Counts 2, 3 and 5 with a minimum
// of 2 and a maximum of 5 become 0, 1 and 3 with a maximum of 3, so the gaps between cards stay
// the same.
void SinCardDealer::NormalizeOccurences() {
    for (SinEntry& entry : sins) entry.occurences -= minOccurences;
    maxOccurences -= minOccurences;
    minOccurences = 0;
}

Engine::Json SinCardDealer::ToJSON() const {
    Engine::Json entries = Engine::Json::MakeArray();
    for (const SinEntry& entry : sins) {
        Engine::Json saved = Engine::Json::MakeObject();
        saved.Set("sin", entry.sin->ToJSON());
        saved.Set("occurences", entry.occurences);
        entries.Add(std::move(saved));
    }
    Engine::Json root = Engine::Json::MakeObject();
    root.Set("minOccurences", minOccurences);
    root.Set("maxOccurences", maxOccurences);
    root.Set("entries", std::move(entries));
    return root;
}

void SinCardDealer::FromJSON(const Engine::Json& node, const Rebuild& rebuild) {
    minOccurences = node["minOccurences"].AsInt();
    maxOccurences = node["maxOccurences"].AsInt();
    sins.clear();
    for (const Engine::Json& saved : node["entries"].Elements()) {
        const Engine::Json& card = saved["sin"];
        SinPtr sin;
        std::string reason;
        // A card whose row, group or character is gone throws; only that
        // entry is lost.
        try {
            // Without a rebuild function the general card factory is used; a card it builds that
            // is not a sin becomes null here and is dropped like a missing one.
            sin = rebuild ? rebuild(card) : std::dynamic_pointer_cast<ISin>(Imbrel::Cards::CardFactory::Build(card));
        } catch (const std::exception& error) {
            reason = std::string(" (") + error.what() + ")";
        }
        if (!sin) {
            Engine::Log::Warning(rebuild && reason.empty()
                                     ? std::string("[SinCardDealer] Sin card lost. Could not find id.")
                                     : "[SinCardDealer] Sin card lost. Could not load: " + card.ToText() + reason);
            continue;
        }
        sins.push_back({std::move(sin), saved["occurences"].AsInt()});
    }
}

}  // namespace Vaskor
