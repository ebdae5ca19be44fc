/*
 * Parks the potion seller by moving his entry from the dealer's bucket to the dealer's promises.
 */
#include "core/MagicPotionResupply.h"

#include <memory>

#include "core/Game.h"
#include "core/PromiseKinds.h"
#include "core/SituationDealer.h"
#include "engine/Log.h"

namespace Vaskor {

void MagicPotionResupply::Schedule(Game* game) {
    if (!game || !game->situations) {
        Engine::Log::Warning("[MagicPotionResupply] No dealer to promise the potion seller to.");
        return;
    }
    SituationDealer& dealer = *game->situations;
    // An empty result means that the bucket holds no such entry, and the else branch below makes
    // one.
    SituationRef salesman = dealer.bucket().Get([](const SituationRef& entry) {
        return entry->deckID == "Chloroform" && entry->id == "Salesman";
    });
    if (salesman) {
        // Taken out before it is promised, so that the same entry is not waiting in the bucket and
        // in the promise list at once.
        dealer.bucket().Remove(salesman);
    } else {
        salesman = std::make_shared<SituationID>(
            SituationID{ISituation::Type::Story, "Chloroform", "Resupply", 100, "Resupply"});
    }
    dealer.promises().AddPromise(std::make_shared<NoPotionPromise>(salesman, 10));
}

}  // namespace Vaskor
