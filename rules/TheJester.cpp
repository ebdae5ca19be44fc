/*
 * Listens to the game clock from Initialize on and, at a season start, asks the situation dealer
 * to promise this person against a gold target; later the person's graph can end the game through
 * OnEvent.
 */
#include "rules/TheJester.h"

#include <memory>

#include "core/Game.h"
#include "core/GameLoop.h"
#include "core/PromiseKinds.h"
#include "core/SituationDealer.h"

namespace VaskorSpecialCards {

using Vaskor::GameTime;

void TheJester::Initialize(Yarrik::IYarrikContext* newContext) {
    IPerson::Initialize(newContext);
    auto* root = dynamic_cast<Vaskor::Game*>(newContext);
    if (!root) return;
    game = root;
    if (game->time) clock_ = game->time->onGameEvent.Subscribe([this](GameTime::Event event) { OnTimeEvent(event); });
}

void TheJester::OnTimeEvent(GameTime::Event event) {
    if (event != GameTime::Event::OnSeasonWillStart || !game || !game->time || !game->situations) return;
    // The season counter still has to be 0; later season starts add no promise.
    if (game->time->season != 0) return;
    auto reference = std::make_shared<Vaskor::SituationID>(AsSituationRef());
    game->situations->promises().AddPromise(std::make_shared<Vaskor::GoldPromise>(reference, kGoldTarget, true, kWeight));
}

bool TheJester::OnEvent(const std::string& eventID) {
    // The base class answers first, so "end" gets past this line only if it was not handled there.
    if (ScriptedPerson::OnEvent(eventID)) return true;
    if (eventID != "end") return false;
    if (game && game->loop) game->loop->EndGame(kEndingID, nullptr);
    return true;
}

}  // namespace VaskorSpecialCards
