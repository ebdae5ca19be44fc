#include "rules/ConfessionChallenge.h"

#include <utility>

#include "rules/SinCardDealer.h"

namespace Vaskor {

ConfessionChallenge::ConfessionChallenge(Game* g) : sinDealer(std::make_unique<SinCardDealer>(g)), game(g) {}

ConfessionChallenge::~ConfessionChallenge() = default;

void ConfessionChallenge::Setup(std::string challengeId, const std::vector<SinPtr>& sins,
                                ContentNodes::ConfessionChallengeNode* startedBy) {
    id = std::move(challengeId);
    node = startedBy;
    sinDealer->Append(sins);
}

SinPtr ConfessionChallenge::Draw(const IPerson& person) { return sinDealer->GetNextSin(person); }

void ConfessionChallenge::OnDecision(bool right) {
    if (right) {
        ++forgiveness;
    } else {
        ++punishment;
    }
    lastDecision = right;
}

}  // namespace Vaskor
