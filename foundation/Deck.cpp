/*
 * Keeps a deck as two lists of shared cards and moves cards between them: drawing takes from the
 * front of available and adds to the end of consumed, and Reshuffle brings everything back. Cards
 * are matched by pointer, so two cards with equal contents are still different cards. Saving
 * writes both lists in order, and loading rebuilds them through CardFactory.
 */
#include "foundation/Deck.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/CardFactory.h"

namespace Imbrel::Cards {
namespace {

// Moves the matches out of `cards` into `removed`, keeping both in order.
void TakeMatches(std::vector<CardPtr>& cards, const CardCondition& criteria, std::vector<CardPtr>& removed) {
    std::vector<CardPtr> kept;
    // The condition is evaluated before the pointer is moved, so it still sees the card.
    for (CardPtr& card : cards) (Accepts(criteria, card) ? removed : kept).push_back(std::move(card));
    cards = std::move(kept);
}

}  // namespace

// CardsToJSON dereferences every entry, so a null in either list would break saving.
bool Deck::IsCard(const CardPtr& card) {
    if (!card) Engine::Log::Warning("[Deck] Cannot add a null card.");
    return card != nullptr;
}

void Deck::Append(CardPtr card) {
    if (IsCard(card)) available.push_back(std::move(card));
}

void Deck::Append(const std::vector<CardPtr>& cards) {
    for (const CardPtr& card : cards) Append(card);
}

void Deck::Append(const IDeck& other) {
    const auto* deck = dynamic_cast<const Deck*>(&other);
    if (!deck) {
        Engine::Log::Warning("[Deck] Append not implemented.");
        return;
    }
    // Copies first, so a deck can be appended to itself.
    const std::vector<CardPtr> otherAvailable = deck->available;
    const std::vector<CardPtr> otherConsumed = deck->consumed;
    available.insert(available.end(), otherAvailable.begin(), otherAvailable.end());
    consumed.insert(consumed.end(), otherConsumed.begin(), otherConsumed.end());
}

void Deck::Prepend(CardPtr card) {
    if (IsCard(card)) available.insert(available.begin(), std::move(card));
}

// Goes through the virtual overload, so a subclass that overrides that one changes this call too.
CardPtr Deck::Draw(const CardCondition& condition) { return Draw(condition, true); }

CardPtr Deck::Draw(const CardCondition& condition, bool autoShuffle) {
    // Limits the draw to one reshuffle; otherwise a condition no card meets would loop forever.
    // With A available, B consumed and a condition that refuses both, A is consumed, both are
    // reshuffled and consumed again, and the result is null.
    bool reshuffled = false;
    while (true) {
        if (available.empty()) {
            if (!autoShuffle || reshuffled) return nullptr;
            Reshuffle();
            reshuffled = true;
            continue;
        }
        CardPtr card = available.front();
        available.erase(available.begin());
        // Recorded before the condition is tested, so refused cards stay in the deck's consumed
        // list and come back with the next reshuffle.
        consumed.push_back(card);
        if (Accepts(condition, card)) return card;
    }
}

bool Deck::IsCardDrawn(const CardPtr& card) const { return std::ranges::find(consumed, card) != consumed.end(); }

Engine::Json Deck::ToJSON() const {
    Engine::Json root = Engine::Json::MakeObject();
    root.Set("type", "Deck");
    root.Set("available", CardsToJSON(available));
    root.Set("consumed", CardsToJSON(consumed));
    return root;
}

void Deck::FromJSON(const Engine::Json& root) {
    available = CardFactory::BuildAll(root["available"]);
    consumed = CardFactory::BuildAll(root["consumed"]);
}

void Deck::Reshuffle() {
    available.insert(available.end(), consumed.begin(), consumed.end());
    consumed.clear();
    Shuffle(available);
}

void Deck::Shuffle(std::vector<CardPtr>& cards) {
    Engine::Random& random = Engine::Random::Shared();
    // For four cards, i takes 3, 2 and 1; an empty or single-card list skips the loop.
    for (std::size_t i = cards.size(); i-- > 1;) {
        // The bound is i + 1 so that a card can also stay where it is; without that, some orders
        // could never come up.
        const auto partner = static_cast<std::size_t>(random.Range64(0, static_cast<std::int64_t>(i) + 1));
        std::swap(cards[i], cards[partner]);
    }
}

void Deck::AddRandomly(CardPtr card) {
    if (!IsCard(card)) return;
    const auto position = Engine::Random::Shared().Range64(0, static_cast<std::int64_t>(available.size()) + 1);
    available.insert(available.begin() + position, std::move(card));
}

bool Deck::HasCard(const CardPtr& card) const { return std::ranges::find(available, card) != available.end(); }

CardPtr Deck::Find(const CardCondition& compare) const {
    for (const auto* list : {&available, &consumed}) {
        const auto found = std::ranges::find_if(*list, [&](const CardPtr& card) { return Accepts(compare, card); });
        if (found != list->end()) return *found;
    }
    return nullptr;
}

void Deck::Remove(const CardPtr& card) {
    const CardPtr target = card;  // `card` may be an entry of the lists
    // Erases every entry that holds this pointer, so a card added twice disappears completely.
    std::erase(available, target);
    std::erase(consumed, target);
}

std::vector<CardPtr> Deck::RemoveByCriteria(const CardCondition& criteria) {
    std::vector<CardPtr> removed;
    TakeMatches(available, criteria, removed);
    TakeMatches(consumed, criteria, removed);
    return removed;
}

void Deck::ReAddCard(const CardPtr& card) {
    const auto found = std::ranges::find(consumed, card);
    if (found == consumed.end()) {
        Engine::Log::Warning("[Deck] Cannot re-add card. It doesn't exist in the consumed deck.");
        return;
    }
    // The pointer is taken out before erase, which invalidates the iterator. Only the first
    // matching entry moves; further copies stay consumed.
    CardPtr moved = std::move(*found);
    consumed.erase(found);
    available.push_back(std::move(moved));
}

}  // namespace Imbrel::Cards
