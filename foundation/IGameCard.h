#pragma once
// Anything that can be dealt as a card and saved.
//
// Cards are shared references: a deck holds cards, it does not own their
// state. A card's JSON carries a "type" key by which the card factory
// rebuilds it (see CardFactory.h).

#include <memory>
#include <string>
#include <vector>

#include "engine/Json.h"

namespace Imbrel::Cards {

class IGameCard {
public:
    virtual ~IGameCard() = default;

    // The card's state, including its "type".
    virtual Engine::Json ToJSON() const = 0;
    // Restores the card's state from such a node.
    virtual void FromJSON(const Engine::Json& root) = 0;
    // The card as log lines show it; by default its JSON text.
    virtual std::string ToString() const { return ToJSON().ToText(); }
};

using CardPtr = std::shared_ptr<IGameCard>;

// The cards' JSON as an array, in order.
inline Engine::Json CardsToJSON(const std::vector<CardPtr>& cards) {
    Engine::Json array = Engine::Json::MakeArray();
    for (const CardPtr& card : cards) array.Add(card->ToJSON());
    return array;
}

}  // namespace Imbrel::Cards
