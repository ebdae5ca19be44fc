#include "telemetry/Cheats.h"

#include "core/Game.h"
#include "core/GameDecks.h"
#include "core/ISituationHandler.h"
#include "core/SituationDealer.h"
#include "rules/ConfessionPool.h"

namespace Vaskor {

void Cheats::Initialize(Game& root) { game = &root; }

void Cheats::EndSeason(Game& root) {
    if (root.situations) root.situations->situationBuffer().Reset();
    if (root.decks && root.decks->confessions) root.decks->confessions->OverrideOccurences(1);
    const ISituation* playing = root.situationHandler ? root.situationHandler->GetActive().get() : nullptr;
    // The pool now counts as completed, so the day loop's own test ends the
    // season once this confession is resolved.
    if (playing && (playing->type == ISituation::Type::Random || playing->type == ISituation::Type::Character)) return;
    if (root.time) root.time->OnSeasonWillEnd();
}

}  // namespace Vaskor
