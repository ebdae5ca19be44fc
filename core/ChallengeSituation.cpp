/*
 * Plays one confession of a running challenge. Initialize finds the challenge, then a villager,
 * then a sin for that villager, and passes the last two to RandomSituation; if one is not found it
 * logs a warning, clears canBePlayed and stops. The player's decision goes to the challenge first
 * and then to the base class.
 */
#include "core/ChallengeSituation.h"

#include "core/Game.h"
#include "core/GameDecks.h"
#include "engine/Log.h"
#include "rules/ChallengeManager.h"
#include "rules/ConfessionChallenge.h"
#include "rules/ConfessionPool.h"
#include "rules/RandomPerson.h"

namespace Vaskor {

ChallengeSituation::ChallengeSituation() : RandomSituation(Type::Challenge, false) {}

void ChallengeSituation::Initialize(Game* g, const SituationID& sRef) {
    ISituation::Initialize(g);
    const std::string challengeId = sRef.deckID.value_or("");
    // A challenge already decided (its banner not shown yet) deals no more.
    challenge = g && g->challenges ? g->challenges->FindRunningConfessionChallenge(challengeId) : nullptr;
    if (!challenge) {
        Engine::Log::Warning("[ChallengeSituation] Cannot find active situation for id: " + challengeId);
        canBePlayed = false;
        return;
    }

    std::shared_ptr<RandomPerson> villager;
    // Without an id the villager is drawn from the confession pool; with one, that person is
    // looked up. A drawn entry that is no RandomPerson casts to null and ends in the check below.
    if (!sRef.id || sRef.id->empty()) {
        if (g->decks && g->decks->confessions) {
            villager = std::dynamic_pointer_cast<RandomPerson>(g->decks->confessions->random.Draw(nullptr));
        }
    } else if (g->decks) {
        villager = g->decks->GetRandomPerson(*sRef.id);
    }
    if (!villager) {
        Engine::Log::Warning("[ChallengeSituation] Cannot find a person to confess for challenge " + challengeId + ".");
        canBePlayed = false;
        return;
    }

    SinPtr sin = challenge->Draw(*villager);
    if (!sin) {
        Engine::Log::Warning("[ChallengeSituation] Cannot find sin for given person.");
        // The villager found is still kept as the person, although the situation cannot be played.
        person = std::move(villager);
        canBePlayed = false;
        return;
    }
    RandomSituation::Initialize(g, std::move(villager), std::move(sin));
    canBePlayed = true;
}

void ChallengeSituation::OnPlayerDecision(bool right) {
    result = right ? Result::Forgiven : Result::Punished;
    if (challenge) challenge->OnDecision(right);
    RandomSituation::OnPlayerDecision(right);
}

// Initialize reads deckID and id back from such a reference; it does not read payload, but draws a
// sin again.
SituationID ChallengeSituation::AsSituationID() const {
    SituationID ref;
    ref.type = Type::Challenge;
    if (challenge) ref.deckID = challenge->id;
    ref.id = GetID();
    if (deed) ref.payload = deed->GetID();
    return ref;
}

void ChallengeSituation::FromSituationID(const SituationID& /*sRef*/) {}

}  // namespace Vaskor
