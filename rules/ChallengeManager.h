#pragma once
// The running challenges of the priest: the active confession challenges
// (which the challenge situations look up by id), the category caps, the
// tavern preemptions waiting for the priest, and the challenge sin tables.
// The story's challenge nodes add to these lists. Advancing the challenges
// on the clock's events, the tavern's whispers and the "challenges" save
// section come with the challenges themselves.

#include <memory>
#include <vector>

#include "rules/ConfessionChallengesData.h"

namespace ContentNodes {
class PreemptChallengeNode;
}

namespace Vaskor {

class CategoryCapChallenge;
class ConfessionChallenge;
class Game;

class ChallengeManager {
public:
    explicit ChallengeManager(Game* game);
    ~ChallengeManager();

    Game* game;
    // The pending preemptions, in the order they started; each node belongs
    // to its story and outlives the entry.
    std::vector<ContentNodes::PreemptChallengeNode*> preemptions;
    ConfessionChallengesData confessionChallengeData;
    std::vector<std::shared_ptr<ConfessionChallenge>> activeConfessionChallenges;
    std::vector<std::shared_ptr<CategoryCapChallenge>> categoryCaps;
};

}  // namespace Vaskor
