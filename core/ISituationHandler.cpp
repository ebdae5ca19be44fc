/*
 * Ties a handler to the confessionary: Bind registers the listener through which a finished
 * entrance books the coin and then plays the active situation.
 */
#include "core/ISituationHandler.h"

#include "core/Game.h"
#include "rules/Purse.h"

namespace Vaskor {

void ISituationHandler::Bind() {
    if (!game) return;
    game->situationHandler = this;
    IConfessionary* confessionary = game->confessionary;
    if (!confessionary) return;
    // The token is tested before the raw pointer is used, because the confessionary may keep this
    // listener longer than the handler lives.
    confessionary->RegisterCallback([this, alive = std::weak_ptr<int>(lifeToken_)](IConfessionary::Event event) {
        if (!alive.expired()) OnConfessionaryAction(event);
    });
}

void ISituationHandler::OnConfessionaryAction(IConfessionary::Event event) {
    if (event != IConfessionary::Event::PersonEntered || !active) return;
    // The situation may end this handler while it plays: hold it meanwhile.
    std::shared_ptr<ISituation> playing = active;
    if (ISituation::IsGenericSituation(playing->type) && game && game->purse) {
        game->purse->AddTransaction(playing->GetID().value_or(""), 1, "Confession Service", false);
    }
    playing->Play();
}

}  // namespace Vaskor
