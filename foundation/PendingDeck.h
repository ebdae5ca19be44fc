#pragma once
// A deck whose drawn cards wait in `pending` until they are consumed:
// available -> pending (Draw) -> consumed (Consume).
//
// Drawing takes the first available card that meets the condition and
// leaves the others in place. Reshuffling puts all three lists back into a
// shuffled `available` (Engine::Random::Shared()). Null cards are refused
// with a warning. JSON: {"type": "PendingDeck", "available", "pending",
// "consumed"}; reading replaces all three lists and skips (with the card
// factory's warning) every card that cannot be rebuilt.

#include <vector>

#include "foundation/IDeck.h"

namespace Imbrel::Cards {

class PendingDeck : public IDeck {
public:
    std::vector<CardPtr> available;  // front = next to draw
    std::vector<CardPtr> pending;    // drawn, not yet consumed
    std::vector<CardPtr> consumed;

    void Append(CardPtr card) override;
    void Append(const std::vector<CardPtr>& cards) override;
    // Takes all three lists of another PendingDeck; any other deck only logs
    // a warning.
    void Append(const IDeck& other) override;
    void Prepend(CardPtr card) override;
    // Moves the first available card that meets the condition to `pending`.
    CardPtr Draw(const CardCondition& condition) override;
    // Whether the card is not in `available`.
    bool IsCardDrawn(const CardPtr& card) const override;
    Engine::Json ToJSON() const override;
    void FromJSON(const Engine::Json& root) override;

    // Moves a pending card to `consumed` (a warning when it is not pending).
    void Consume(const CardPtr& card);
    // Whether `available` and `pending` are both empty.
    bool IsEmpty() const { return available.empty() && pending.empty(); }
    // The first match in available, pending, consumed; null when none.
    CardPtr Find(const CardCondition& compare) const;
    // Shuffles all three lists into a new `available`.
    void Reshuffle();

private:
    static bool IsCard(const CardPtr& card);
};

}  // namespace Imbrel::Cards
