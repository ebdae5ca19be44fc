#pragma once
// A sin card: something a person can confess, which the priest forgives or
// punishes. Cards are shared (SinPtr) and compared by identity.

#include <memory>
#include <string>

#include "foundation/IGameCard.h"
#include "rules/DeadlySin.h"
#include "rules/IPerson.h"

class WealthRanges;

namespace Vaskor {

class ISin : public Imbrel::Cards::IGameCard {
public:
    // The saved reference of the card ("sin:12", "group:debts", ...).
    virtual std::string GetID() const = 0;
    virtual std::string GetDeck() const = 0;
    virtual DeadlySin GetDeadlySin() const = 0;
    // Whether the person may confess it.
    virtual bool IsCompatible(const IPerson& person) const = 0;
    // Told by the dealer just before the card is dealt to the person.
    virtual void OnWillUse(const IPerson& person) = 0;
    virtual void Forgive() = 0;
    virtual void Punish() = 0;
    // Adds the wealth-scaled gold of each forgive delta and counts them in
    // componentsAdded (an income estimate).
    virtual float GetForgiveIncome(const WealthRanges& wealthRanges, IPerson::Wealth wealth,
                                   int& componentsAdded) const = 0;
};

using SinPtr = std::shared_ptr<ISin>;

}  // namespace Vaskor
