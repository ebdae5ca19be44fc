/*
 * Turns saved JSON back into cards through one replaceable builder shared by the whole program.
 * BuildAll goes through Build for each element, so both treat failures alike.
 */
#include "foundation/CardFactory.h"

#include <utility>

#include "engine/Log.h"

namespace Imbrel::Cards {
namespace {

CardFactory::Builder& CurrentBuilder() {
    // Created on first use, so SetBuilder works even during static initialisation.
    static CardFactory::Builder builder;
    return builder;
}

}  // namespace

void CardFactory::SetBuilder(Builder builder) { CurrentBuilder() = std::move(builder); }

CardPtr CardFactory::Build(const Engine::Json& json) {
    const Builder& builder = CurrentBuilder();
    if (!builder) {
        Engine::Log::Warning("[CardFactory] No card builder is set; cannot rebuild a card.");
        return nullptr;
    }
    CardPtr card = builder(json);
    if (!card) {
        Engine::Log::Warning("[CardFactory] Cannot rebuild a card of type \"" + json["type"].Text() + "\".");
    }
    return card;
}

std::vector<CardPtr> CardFactory::BuildAll(const Engine::Json& array) {
    std::vector<CardPtr> cards;
    cards.reserve(array.Count());
    for (const Engine::Json& element : array.Elements()) {
        // Failed cards are dropped, so the result can be shorter than the array but holds no null.
        if (CardPtr card = Build(element)) cards.push_back(std::move(card));
    }
    return cards;
}

}  // namespace Imbrel::Cards
