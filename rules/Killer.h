#pragma once
// The killer: a scripted person who turns up when Anger and Avarice are
// both at the killer's limit. After every resolved situation his weight in
// the dealer's bucket becomes 50 when he has not appeared today and both
// meters are at or above the limit, else 0; once played he stays hidden
// until the day ends. His graph's "coinSpent" takes 5 gold; "noMoney"
// promises him again for the next day.
//
// Saved as the scripted person's record plus "appearedToday". The
// subscriptions end with the person.

#include "engine/Event.h"
#include "rules/ScriptedPerson.h"

class DeadlySinCategory;
namespace Vaskor {
class ISituation;
}

namespace VaskorSpecialCards {

class Killer : public ScriptedPerson {
public:
    static constexpr int kWeight = 50;
    static constexpr int kPayment = 5;
    // The string id of the fee's line in the ledger.
    static constexpr const char* kPaymentLabelID = "killer_payment";

    bool appearedToday = false;
    DeadlySinCategory* wrath = nullptr;
    DeadlySinCategory* greed = nullptr;
    Vaskor::Game* game = nullptr;

    using ScriptedPerson::Initialize;
    void Initialize(Yarrik::IYarrikContext* context) override;
    Engine::Json ToJSON() const override;
    void FromJSON(const Engine::Json& root) override;
    void Reset() override;
    void Play() override;
    bool OnEvent(const std::string& eventID) override;

    // Sets his weight in the dealer's bucket from the meters.
    void RecheckTriggers(Vaskor::ISituation* situation);

private:
    Engine::Subscription clock_;
    Engine::Subscription situationDone_;
};

}  // namespace VaskorSpecialCards
