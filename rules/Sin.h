#pragma once
// The sin card of one content row. Forgiving or punishing it moves the
// category meters by the row's deltas (scaled by difficulty) and schedules
// the row's deferred events at the end of the situation. The gold is booked
// by the situation that plays it.
//
// Saved as {"type": "sin", "id": row id, "deck": row deck}; loading finds
// the row again among the loaded content rows and throws
// std::runtime_error "Cannot find sin with id N." when it is gone.

#include <string>
#include <vector>

#include "rules/ISin.h"
#include "rules/SinData.h"

namespace Vaskor {

class Game;

class Sin : public ISin {
public:
    // An empty card, to be loaded.
    explicit Sin(Game* game);
    Sin(Game* game, SinDataPtr data);

    std::string GetID() const override;
    std::string GetDeck() const override;
    DeadlySin GetDeadlySin() const override;
    // The gender matches (Neutral is any) and every constraint passes.
    bool IsCompatible(const IPerson& person) const override;
    // Counts the dealt sin in its category's draw balance.
    void OnWillUse(const IPerson& person) override;
    void Forgive() override;
    void Punish() override;
    float GetForgiveIncome(const WealthRanges& wealthRanges, IPerson::Wealth wealth,
                           int& componentsAdded) const override;

    // The text shown on the card.
    const std::string& description() const;
    const std::vector<SinData::Modifier>& modifiers() const;

    Engine::Json ToJSON() const override;
    void FromJSON(const Engine::Json& root) override;

    Game* game;
    SinDataPtr data;

protected:
    // The saved reference of the row: its id and deck.
    Engine::Json RowJSON(const char* type) const;
};

}  // namespace Vaskor
