#include "rules/ChallengeManager.h"

#include "rules/CategoryCapChallenge.h"
#include "rules/ConfessionChallenge.h"

namespace Vaskor {

ChallengeManager::ChallengeManager(Game* g) : game(g), confessionChallengeData(g) {}

ChallengeManager::~ChallengeManager() = default;

}  // namespace Vaskor
