#include "rules/ChallengeManager.h"

#include "rules/ConfessionChallenge.h"

namespace Vaskor {

ChallengeManager::ChallengeManager(Game* g) : game(g) {}

ChallengeManager::~ChallengeManager() = default;

}  // namespace Vaskor
