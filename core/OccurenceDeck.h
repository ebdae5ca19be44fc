#pragma once
// A deck that deals the least-drawn card first.
//
// Every card carries a draw count, and the entries are kept in ascending
// count order by a fixed in-place quicksort (middle element as pivot, strict
// comparisons, equal counts swapped across the pivot): its reordering of
// equal counts decides which of several equally drawn cards comes next, and
// is part of the deck's behaviour. A draw takes the first entry that passes
// the condition and lifts its count to the deck's maximum (or one above it,
// when it already sits there), so that without a condition every card is
// drawn once before any is drawn twice.
//
// Append (each form), a successful Draw and OverrideOccurence sort;
// Prepend, Remove, Shuffle, OverrideOccurences and FromJSON keep the order.
//
// Saved as {"type": "OccurenceDeck", "minOccurences", "maxOccurences",
// "entries": [{"card": the card's JSON, "occurences": int}, ...]} in entry
// order; loading rebuilds the cards with the card factory and drops, with a
// warning, every card that cannot be rebuilt.

#include <string>
#include <vector>

#include "foundation/IDeck.h"

namespace Vaskor {

class OccurenceDeck : public Imbrel::Cards::IDeck {
public:
    using CardPtr = Imbrel::Cards::CardPtr;
    using CardCondition = Imbrel::Cards::CardCondition;

    struct CardEntry {
        CardPtr card;
        int occurences = 0;
        // By count alone: -1, 0 or 1.
        int CompareTo(const CardEntry& other) const;
    };

    ~OccurenceDeck() override = default;

    // Adds (card, minOccurences) at the end, then sorts.
    void Append(CardPtr card) override;
    // Each card as Append(card), in order.
    void Append(const std::vector<CardPtr>& cards) override;
    // The cards of another occurrence deck, in its order, each counted at this
    // deck's maximum; then one sort. Any other deck only warns.
    void Append(const IDeck& otherDeck) override;
    // Inserts (card, minOccurences) at the front, unsorted.
    void Prepend(CardPtr card) override;
    // Removes every entry of the card.
    void Remove(const CardPtr& card);
    // The least-drawn card that passes the condition; null when none, and
    // then nothing changes.
    CardPtr Draw(const CardCondition& condition) override;
    // Whether the card's count is above the minimum; false, with a warning,
    // when the card is not in the deck.
    bool IsCardDrawn(const CardPtr& card) const override;
    // The first card, in entry order, that passes; nothing changes.
    CardPtr Find(const CardCondition& condition) const;
    // Sets the card's count (raising the bounds to it) and sorts.
    void OverrideOccurence(const CardPtr& card, int occCount);
    // Sets every count and both bounds to the value.
    void OverrideOccurences(int season);
    // A random permutation of the entries (Engine::Random::Shared()).
    void Shuffle();
    CardEntry MakeEntry(CardPtr card) const;
    std::vector<CardPtr> CreateCardArray() const;
    // total: the entries; drawn: the entries drawn in the current round (at
    // the maximum count, which is above 0).
    void ComputeStats(int& total, int& drawn) const;
    int Count() const;

    Engine::Json ToJSON() const override;
    // Replaces the entries and bounds with the saved ones.
    void FromJSON(const Engine::Json& root) override;

    std::vector<CardEntry> entries;
    int minOccurences = 0;
    int maxOccurences = 0;

protected:
    // The deck record with the given "type".
    Engine::Json DeckRecord(const char* type) const;

private:
    void Sort();
    void Sort(int lo, int hi);
};

}  // namespace Vaskor
