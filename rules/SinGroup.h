#pragma once
// A sin card of alternative rows (the rows of one deck that share a group
// id): it suits a person when any member does, and the situation plays the
// first member that suits its person, through the indexed Forgive and
// Punish. The plain Forgive, Punish and OnWillUse do nothing, so a dealt
// group does not count in the category draw balance.
//
// Saved as {"type": "sinGroup", "id": group id}; loading takes the first
// group of that id over the content decks in table order and throws
// std::runtime_error "Cannot find sin group data for id: ID" when none is left.

#include <memory>
#include <string>
#include <vector>

#include "rules/ISin.h"
#include "rules/Sin.h"
#include "rules/SinData.h"

namespace Vaskor {

class Game;

struct SinGroupData {
    std::string id;
    std::vector<SinDataPtr> sins;  // the member rows, in table order
};

class SinGroup : public ISin {
public:
    // An empty group, to be loaded.
    explicit SinGroup(Game* game);
    SinGroup(Game* game, SinGroupData data);

    std::string GetID() const override;
    // The first member's deck and category.
    std::string GetDeck() const override;
    DeadlySin GetDeadlySin() const override;
    bool IsCompatible(const IPerson& person) const override;
    void OnWillUse(const IPerson& person) override;
    void Forgive() override;
    void Punish() override;
    float GetForgiveIncome(const WealthRanges& wealthRanges, IPerson::Wealth wealth,
                           int& componentsAdded) const override;

    // The index of the first member that suits the person; -1 when none.
    int GetFirstAvailableIdx(const IPerson& person) const;
    // The member at the index; null outside the list.
    std::shared_ptr<Sin> GetSin(int index) const;
    // Forgive or punish the member at the index (nothing outside the list).
    void Forgive(int index);
    void Punish(int index);

    Engine::Json ToJSON() const override;
    void FromJSON(const Engine::Json& root) override;

    Game* game;
    SinGroupData data;
    std::vector<std::shared_ptr<Sin>> sins;

private:
    void CreateMembers();
};

}  // namespace Vaskor
