#pragma once
// Deals sin cards to persons, balanced two ways: it prefers the cards dealt
// least (those at its minimum count), and weights its pick by how rarely the
// card's category has come up in this priesthood. One global dealer serves
// the content decks in use; every story character and every confession
// challenge has its own.
//
// Saved as {"minOccurences", "maxOccurences", "entries": [{"sin": card,
// "occurences": int}, ...]}. An entry whose card cannot be rebuilt (its row,
// group or character is gone) is dropped with a "Sin card lost" warning and
// the others load.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "rules/ISin.h"

namespace Vaskor {

class Game;
class GameDeckDefinition;
class Sin;
class SinGroup;

class SinCardDealer {
public:
    struct SinEntry {
        SinPtr sin;
        int occurences = 0;  // times dealt
    };
    // Rebuilds a saved card; null when it cannot.
    using Rebuild = std::function<SinPtr(const Engine::Json&)>;

    explicit SinCardDealer(Game* game);

    // Adds the cards in order, each counted at the current minimum.
    void Append(const std::vector<SinPtr>& cards);
    // Adds the deck's single sins, then its groups, counted at the minimum.
    void Append(const GameDeckDefinition& deck);
    // The next card for the person; null when none suits.
    SinPtr GetNextSin(const IPerson& person);
    // The first plain row card (story characters' included) with that row id
    // (and deck); null when none.
    std::shared_ptr<Sin> FindSin(int id) const;
    std::shared_ptr<Sin> FindSin(int id, const std::string& deck) const;
    // The first group of that id whose first member is of that deck.
    std::shared_ptr<SinGroup> FindSinGroup(const std::string& id, const std::string& deck) const;
    // Counts relative to the minimum: the minimum becomes 0.
    void NormalizeOccurences();

    Engine::Json ToJSON() const;
    // Appends the saved entries; cards are rebuilt by `rebuild` when given,
    // else by the card factory.
    void FromJSON(const Engine::Json& node, const Rebuild& rebuild = {});

    std::vector<SinEntry> sins;
    Game* game;
    int minOccurences = 0;
    int maxOccurences = 0;

private:
    void AppendEntry(SinPtr sin);
    int CategoryWeight(const ISin& sin) const;
};

}  // namespace Vaskor
