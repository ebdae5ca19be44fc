#pragma once
// A deck of shared cards that can be drawn from and saved.

#include <functional>
#include <vector>

#include "engine/Json.h"
#include "foundation/IGameCard.h"

namespace Imbrel::Cards {

// Which cards a draw may take; an empty condition takes any card.
using CardCondition = std::function<bool(const CardPtr&)>;

// Whether the condition takes the card (an empty one takes every card).
inline bool Accepts(const CardCondition& condition, const CardPtr& card) { return !condition || condition(card); }

class IDeck {
public:
    virtual ~IDeck() = default;

    // Adds one card at the end.
    virtual void Append(CardPtr card) = 0;
    // Adds the cards at the end, in order.
    virtual void Append(const std::vector<CardPtr>& cards) = 0;
    // Adds the cards of another deck.
    virtual void Append(const IDeck& other) = 0;
    // Adds one card at the front.
    virtual void Prepend(CardPtr card) = 0;
    // Takes the next card for which the condition holds; null when none.
    virtual CardPtr Draw(const CardCondition& condition) = 0;
    virtual bool IsCardDrawn(const CardPtr& card) const = 0;
    virtual Engine::Json ToJSON() const = 0;
    // Replaces the deck's state with the saved one.
    virtual void FromJSON(const Engine::Json& root) = 0;
};

}  // namespace Imbrel::Cards
