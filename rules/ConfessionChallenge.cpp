#include "rules/ConfessionChallenge.h"

#include "rules/SinCardDealer.h"

namespace Vaskor {

ConfessionChallenge::ConfessionChallenge(Game* g) : sinDealer(std::make_unique<SinCardDealer>(g)), game(g) {}

ConfessionChallenge::~ConfessionChallenge() = default;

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
