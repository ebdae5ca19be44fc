#pragma once
// The season's pool of person cards: every story character placed in the
// `story` deck and villagers from the `random` deck up to a size. The season
// ends when every card of the pool has been drawn once. The sub-decks keep
// their counts across seasons, so villagers rotate from season to season.
//
// Saved as the pool's own deck record with "type" "ConfessionPool",
// followed by "size", "random" and "story" (the sub-decks' records).

#include "core/OccurenceDeck.h"

namespace Vaskor {

class ConfessionPool : public OccurenceDeck {
public:
    static constexpr int kDefaultSize = 15;

    // Empties the pool and refills it with all story cards and up to
    // size - (story cards) villagers, least-drawn first; too few villagers warn.
    void Replenish(int newSize);
    // Every card of the pool has been drawn at least once since the refill;
    // an empty pool counts as completed, so the season can end.
    bool IsCompleted() const;
    // New priest: the sub-decks' counts to 0, then a refill at the current size.
    void Reset();

    Engine::Json ToJSON() const override;
    void FromJSON(const Engine::Json& root) override;

    OccurenceDeck random;
    OccurenceDeck story;
    int size = kDefaultSize;
};

}  // namespace Vaskor
