#pragma once
// Rebuilds saved cards from their JSON.
//
// The kinds of card belong to the game, so the game installs the builder at
// start-up; decks rebuild their cards through Build. Build gives null, with a
// warning, when no builder is set or the builder cannot rebuild the card.

#include <functional>
#include <vector>

#include "engine/Json.h"
#include "foundation/IGameCard.h"

namespace Imbrel::Cards {

class CardFactory {
public:
    using Builder = std::function<CardPtr(const Engine::Json&)>;

    // Replaces the builder; an empty one removes it.
    static void SetBuilder(Builder builder);
    static CardPtr Build(const Engine::Json& json);
    // Every card of a JSON array that can be rebuilt, in order.
    static std::vector<CardPtr> BuildAll(const Engine::Json& array);
};

}  // namespace Imbrel::Cards
