/*
 * Keeps a person's weight in the dealer's bucket in step with two sin meters and a flag for the
 * day. Initialize finds the meters and subscribes to the clock and to resolved situations; both
 * callbacks end in RecheckTriggers, which works the weight out anew. Play sets the flag and the
 * day's end clears it.
 */
#include "rules/Killer.h"

#include <memory>
#include <string>

#include "core/Game.h"
#include "core/PromiseKinds.h"
#include "core/SituationDealer.h"
#include "core/StringManager.h"
#include "rules/BonusManager.h"
#include "rules/DeadlySinCategory.h"
#include "rules/DeadlySins.h"
#include "rules/Purse.h"

namespace VaskorSpecialCards {

using Vaskor::GameTime;

void Killer::Initialize(Yarrik::IYarrikContext* newContext) {
    IPerson::Initialize(newContext);
    auto* root = dynamic_cast<Vaskor::Game*>(newContext);
    // With a context that is not the game, `game` stays null and the overrides add nothing to the
    // scripted person's behaviour.
    if (!root) return;
    game = root;
    if (game->time) {
        clock_ = game->time->onGameEvent.Subscribe([this](GameTime::Event event) {
            if (event != GameTime::Event::OnDayWillEnd) return;
            // The flag is cleared before the recheck; in the other order the weight would stay 0
            // until the next situation is resolved.
            appearedToday = false;
            RecheckTriggers(nullptr);
        });
    }
    if (game->sins) {
        wrath = game->sins->GetCategoryByType(Vaskor::DeadlySin::Anger);
        greed = game->sins->GetCategoryByType(Vaskor::DeadlySin::Avarice);
    }
    situationDone_ = game->onSituationDone.Subscribe([this](Vaskor::ISituation* done) { RecheckTriggers(done); });
}

void Killer::RecheckTriggers(Vaskor::ISituation* /*situation*/) {
    if (!game) {
        if (context) context->OnLog("No game set.");
        return;
    }
    if (!game->situations) return;
    const int limit = game->bonuses ? game->bonuses->killerCategoryLimits : 70;
    // With a limit of 70, meters at 70 and 90 give weight 50, while 69 and 90 give 0.
    const bool due = !appearedToday && wrath && greed && wrath->value() >= limit && greed->value() >= limit;
    game->situations->OverrideWeight(AsSituationRef(), due ? kWeight : 0);
}

void Killer::Play() {
    ScriptedPerson::Play();
    if (!game) return;
    // Takes effect at once, without waiting for the next recheck; the flag below then keeps later
    // rechecks at 0.
    if (game->situations) game->situations->OverrideWeight(AsSituationRef(), 0);
    appearedToday = true;
}

void Killer::Reset() {
    ScriptedPerson::Reset();
    appearedToday = false;
}

bool Killer::OnEvent(const std::string& eventID) {
    // The scripted person goes first, so an event it handles never reaches the ids below.
    if (ScriptedPerson::OnEvent(eventID)) return true;
    if (!game) return false;
    if (eventID == "coinSpent") {
        const std::string label = game->strings ? game->strings->GetString(kPaymentLabelID) : kPaymentLabelID;
        if (game->purse) game->purse->AddTransaction(label, -kPayment, "", false);
        // The event counts as handled even when there is no purse to pay from.
        return true;
    }
    if (eventID == "noMoney") {
        if (game->situations) {
            auto reference = std::make_shared<Vaskor::SituationID>(AsSituationRef());
            game->situations->promises().AddPromise(std::make_shared<Vaskor::DayPromise>(reference, 1, kWeight));
        }
        return true;
    }
    return false;
}

Engine::Json Killer::ToJSON() const {
    Engine::Json node = ScriptedPerson::ToJSON();
    node.Set("appearedToday", appearedToday);
    return node;
}

void Killer::FromJSON(const Engine::Json& root) {
    ScriptedPerson::FromJSON(root);
    appearedToday = root["appearedToday"].AsBool();
}

}  // namespace VaskorSpecialCards
