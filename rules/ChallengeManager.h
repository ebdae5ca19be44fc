#pragma once
// The running challenges of the priest. For now it holds the active
// confession challenges, which the challenge situations look up by id; the
// category caps, the tavern preemptions, the challenge sin lists and the
// "challenges" save section come with the challenges themselves.

#include <memory>
#include <vector>

namespace Vaskor {

class ConfessionChallenge;
class Game;

class ChallengeManager {
public:
    explicit ChallengeManager(Game* game);
    ~ChallengeManager();

    Game* game;
    std::vector<std::shared_ptr<ConfessionChallenge>> activeConfessionChallenges;
};

}  // namespace Vaskor
