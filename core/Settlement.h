#pragma once
// The parish population: the name generator and the income ranges that
// every generated villager uses, the lists of all villagers, and the
// season's bad omen (a category shown on the new-season page, or none).
// The save section is "settlement"; it holds only the bad omen.

#include <memory>
#include <vector>

#include "engine/Json.h"

class DeadlySinCategory;
class NameManager;
class PersonData;
class RandomPerson;
class WealthRanges;

namespace Vaskor {

class Game;

class Settlement {
public:
    Settlement();
    ~Settlement();
    Settlement(const Settlement&) = delete;
    Settlement& operator=(const Settlement&) = delete;

    // Builds the names from the first-name and family-name tables and the
    // income ranges from the wealth table; both people lists empty.
    void Initialize(Game* game);
    // New game: no bad omen.
    void Reset();

    // Null before Initialize.
    NameManager* names() const { return names_.get(); }
    WealthRanges* wealth() const { return wealth_.get(); }

    // The person records of the decks restored from a save.
    std::vector<std::shared_ptr<PersonData>> allPeopleData;
    // Every villager card made in this run; each adds itself when bound.
    std::vector<std::shared_ptr<RandomPerson>> allPeople;

    DeadlySinCategory* badOmen() const { return badOmen_; }
    void SetBadOmen(DeadlySinCategory* category) { badOmen_ = category; }
    // In every third season (global season + 1 divisible by 3) picks a
    // category at random as the bad omen and returns true; else false.
    bool CreateBadOmen(Game* game);

    // {"badOmen": old id} when there is one, else {}.
    Engine::Json ToJSON() const;
    void FromJSON(const Engine::Json& node);

private:
    Game* game_ = nullptr;
    std::unique_ptr<NameManager> names_;
    std::unique_ptr<WealthRanges> wealth_;
    DeadlySinCategory* badOmen_ = nullptr;
};

}  // namespace Vaskor
