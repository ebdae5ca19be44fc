/*
 * Moves card pointers between three lists, so a card's state is simply the list that holds it.
 * Consume and IsCardDrawn compare pointers, so a card rebuilt from JSON is not the same card as
 * the one it was saved from. List order matters, because Draw and Find search from the front.
 */
#include "foundation/PendingDeck.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "foundation/CardFactory.h"
#include "foundation/Deck.h"

namespace Imbrel::Cards {

bool PendingDeck::IsCard(const CardPtr& card) {
    if (!card) Engine::Log::Warning("[PendingDeck] Cannot add a null card.");
    return card != nullptr;
}

void PendingDeck::Append(CardPtr card) {
    if (IsCard(card)) available.push_back(std::move(card));
}

void PendingDeck::Append(const std::vector<CardPtr>& cards) {
    // Each entry is checked on its own, so a null card is skipped and the rest are still added.
    for (const CardPtr& card : cards) Append(card);
}

void PendingDeck::Append(const IDeck& other) {
    const auto* deck = dynamic_cast<const PendingDeck*>(&other);
    if (!deck) {
        Engine::Log::Warning("[PendingDeck] Append not implemented.");
        return;
    }
    // Copies first, so a deck can be appended to itself.
    const PendingDeck copy = *deck;
    // Each list joins its counterpart, so cards already drawn or consumed in the other deck do not
    // become drawable here.
    available.insert(available.end(), copy.available.begin(), copy.available.end());
    pending.insert(pending.end(), copy.pending.begin(), copy.pending.end());
    consumed.insert(consumed.end(), copy.consumed.begin(), copy.consumed.end());
}

void PendingDeck::Prepend(CardPtr card) {
    if (IsCard(card)) available.insert(available.begin(), std::move(card));
}

CardPtr PendingDeck::Draw(const CardCondition& condition) {
    for (std::size_t i = 0; i < available.size(); ++i) {
        // The pointer is copied before the erase removes its entry. With A, B, C available and a
        // condition that accepts only B, A and C stay in order and B goes to pending.
        CardPtr card = available[i];
        if (!Accepts(condition, card)) continue;
        available.erase(available.begin() + static_cast<std::ptrdiff_t>(i));
        pending.push_back(card);
        return card;
    }
    return nullptr;
}

bool PendingDeck::IsCardDrawn(const CardPtr& card) const {
    // Only absence is tested, so a card that this deck never held also counts as drawn.
    return std::ranges::find(available, card) == available.end();
}

Engine::Json PendingDeck::ToJSON() const {
    Engine::Json root = Engine::Json::MakeObject();
    root.Set("type", "PendingDeck");
    root.Set("available", CardsToJSON(available));
    root.Set("pending", CardsToJSON(pending));
    root.Set("consumed", CardsToJSON(consumed));
    return root;
}

void PendingDeck::FromJSON(const Engine::Json& root) {
    available = CardFactory::BuildAll(root["available"]);
    pending = CardFactory::BuildAll(root["pending"]);
    consumed = CardFactory::BuildAll(root["consumed"]);
}

void PendingDeck::Consume(const CardPtr& card) {
    const auto found = std::ranges::find(pending, card);
    if (found == pending.end()) {
        Engine::Log::Warning("[PendingDeck] Cannot consume card. Not found in the pending subdeck.");
        return;
    }
    // Taken out before the erase, which invalidates found. The parameter is not read after this,
    // so it may refer to an entry of pending itself.
    CardPtr moved = std::move(*found);
    pending.erase(found);
    consumed.push_back(std::move(moved));
}

CardPtr PendingDeck::Find(const CardCondition& compare) const {
    for (const auto* list : {&available, &pending, &consumed}) {
        const auto found = std::ranges::find_if(*list, [&](const CardPtr& card) { return Accepts(compare, card); });
        if (found != list->end()) return *found;
    }
    return nullptr;
}

void PendingDeck::Reshuffle() {
    // Both lists are copied over before they are cleared: 5 available, 2 pending and 1 consumed
    // give 8 available. A card that was still pending goes back too, so consuming it afterwards
    // only logs the warning until it is drawn again.
    available.insert(available.end(), pending.begin(), pending.end());
    available.insert(available.end(), consumed.begin(), consumed.end());
    pending.clear();
    consumed.clear();
    Deck::Shuffle(available);
}

}  // namespace Imbrel::Cards
