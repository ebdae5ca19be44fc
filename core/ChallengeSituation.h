#pragma once
// A random situation played for an active confession challenge: its person
// comes from the confession pool (or the reference), its deed from the
// challenge's own dealer, and each answer is counted by the challenge
// before the ordinary decision runs. A reference to a challenge that is no
// longer running (gone, or decided), or without person or deed, makes a
// situation that cannot be played (canBePlayed false), which the dealer
// discards. The saved reference's payload is not used: each rebuild draws
// a new sin from the challenge's dealer.

#include <memory>

#include "core/RandomSituation.h"

namespace Vaskor {

class ConfessionChallenge;

class ChallengeSituation : public RandomSituation {
public:
    ChallengeSituation();

    std::shared_ptr<ConfessionChallenge> challenge;
    bool canBePlayed = true;

    using RandomSituation::Initialize;
    void Initialize(Game* game, const SituationID& sRef);

    void OnPlayerDecision(bool right) override;
    SituationID AsSituationID() const override;
    // Does nothing: a challenge situation is rebuilt through Initialize.
    void FromSituationID(const SituationID& sRef) override;
    bool IsPlayable() const override { return canBePlayed && RandomSituation::IsPlayable(); }
};

}  // namespace Vaskor
