#pragma once
// The card factory: rebuilds any saved card from its "type" key.
//
// "sin", "sinGroup", "sinStream", "sinStoryPerson": the sin cards; "person":
// a villager (it joins the settlement only once loaded); "specialPerson": a
// scripted person; "story": a story card (null when its story is in no deck
// of the game); "storyCharacter": a story character, which needs the story
// character registry: until the game has one it gives null with a warning. A missing or unknown type gives null with a warning.
// Errors raised while loading a card (a row or person that is gone) are not
// caught here: the section that loads the card handles them.
//
// SetGame also installs the factory as the in-house library's card builder
// (Imbrel::Cards::CardFactory), so library decks rebuild game cards.

#include "engine/Json.h"
#include "foundation/IGameCard.h"

namespace Vaskor {
class Game;
}

class Factory {
public:
    // The root that rebuilt cards are bound to; null removes the builder.
    static void SetGame(Vaskor::Game* game);
    static Vaskor::Game* GetGame();

    static Imbrel::Cards::CardPtr CardFromJSON(const Engine::Json& node);
};
