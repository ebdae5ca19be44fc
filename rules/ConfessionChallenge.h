#pragma once
// A run of confessions drawn from a challenge's own sin list and counted as
// forgiven or punished. This is the part the challenge situations and the
// starting story node need: the setup, the id, the own dealer, the draw and
// the counting of each answer. Completion and the banner come with the
// challenges.

#include <memory>
#include <string>
#include <vector>

#include "rules/ISin.h"

namespace ContentNodes {
class ConfessionChallengeNode;
}

namespace Vaskor {

class Game;
class SinCardDealer;

class ConfessionChallenge {
public:
    explicit ConfessionChallenge(Game* game);
    ~ConfessionChallenge();

    // The challenge id (the name of its sin table).
    std::string id;
    // The story node that started it (its requirements and banner texts);
    // it outlives the challenge.
    ContentNodes::ConfessionChallengeNode* node = nullptr;
    std::unique_ptr<SinCardDealer> sinDealer;
    int forgiveness = 0;
    int punishment = 0;
    Game* game;
    // True when the last answer was forgive.
    bool lastDecision = false;

    // Keeps the id and the node and deals the sins from now on.
    void Setup(std::string challengeId, const std::vector<SinPtr>& sins,
               ContentNodes::ConfessionChallengeNode* startedBy);
    // The dealer's next sin for the person; null when none suits.
    SinPtr Draw(const IPerson& person);
    // Counts the answer.
    void OnDecision(bool right);
    int GetConfessed() const { return forgiveness + punishment; }
};

}  // namespace Vaskor
