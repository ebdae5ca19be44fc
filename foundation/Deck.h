#pragma once
// A general deck: cards wait in `available` (front first) and move to
// `consumed` when drawn; drawing past the end reshuffles everything once.
//
// Shuffles and random insertion use Engine::Random::Shared(), so a test that
// injects a seeded source gets the same order every run. Null cards are
// refused with a warning. JSON: {"type": "Deck", "available": [cards],
// "consumed": [cards]}; reading replaces both lists and skips (with the card
// factory's warning) every card that cannot be rebuilt.

#include <cstddef>
#include <vector>

#include "foundation/IDeck.h"

namespace Imbrel::Cards {

class Deck : public IDeck {
public:
    std::vector<CardPtr> available;  // front = next to draw
    std::vector<CardPtr> consumed;   // drawn, in draw order

    void Append(CardPtr card) override;
    void Append(const std::vector<CardPtr>& cards) override;
    // Takes the other deck's available and consumed cards when it is a Deck;
    // any other deck only logs a warning.
    void Append(const IDeck& other) override;
    void Prepend(CardPtr card) override;
    // Draw(condition, true).
    CardPtr Draw(const CardCondition& condition) override;
    // Consumes cards from the front until one meets the condition (cards that
    // fail it are consumed all the same). When the deck runs out it is
    // reshuffled once if autoShuffle is set; running out again gives null.
    virtual CardPtr Draw(const CardCondition& condition, bool autoShuffle);
    // Whether the card is in `consumed`.
    bool IsCardDrawn(const CardPtr& card) const override;
    Engine::Json ToJSON() const override;
    void FromJSON(const Engine::Json& root) override;

    // Shuffles available and consumed together into a new `available`.
    void Reshuffle();
    // Fisher-Yates from the last position down, with Engine::Random::Shared().
    static void Shuffle(std::vector<CardPtr>& cards);
    // Inserts at a random position of `available`, the end included.
    void AddRandomly(CardPtr card);
    // Whether the card is in `available`.
    bool HasCard(const CardPtr& card) const;
    // The first match in `available`, then in `consumed`; null when none.
    CardPtr Find(const CardCondition& compare) const;
    // Removes the card from both lists.
    void Remove(const CardPtr& card);
    // Removes every match from both lists; returns them, available ones first.
    std::vector<CardPtr> RemoveByCriteria(const CardCondition& criteria);
    // Moves a consumed card to the end of `available` (a warning when it is
    // not consumed).
    void ReAddCard(const CardPtr& card);
    std::size_t AvailableCards() const { return available.size(); }

private:
    static bool IsCard(const CardPtr& card);
};

}  // namespace Imbrel::Cards
