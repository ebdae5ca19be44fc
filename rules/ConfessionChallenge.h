#pragma once
// A run of confessions drawn from a challenge's own sin list and counted as
// forgiven or punished against the requirements of the story node that
// started it (confessionCount, forgiveRequirement, punishRequirement).
//
// Each answer is counted and then decides: the challenge succeeds once both
// requirements are met; it fails once too few confessions are left to meet
// its target requirement, or once every confession has been heard without
// success, so a challenge always ends by its last confession. A finished
// challenge counts no more answers. Whatever the answer, the challenge
// banner is scheduled for the end of the situation; the banner's interrupt
// drops a finished challenge from the active list.
//
// On completion the challenge situations of this challenge waiting in the
// pre-draw queue leave it, and the node (its story bound to the game first)
// hears the result and takes the story on.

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
    // Set when the challenge has completed; succeeded tells how.
    bool isFinished = false;
    bool succeeded = false;

    // Keeps the id and the node and deals the sins from now on.
    void Setup(std::string challengeId, const std::vector<SinPtr>& sins,
               ContentNodes::ConfessionChallengeNode* startedBy);
    // The dealer's next sin for the person; null when none suits.
    SinPtr Draw(const IPerson& person);
    // Counts the answer, completes the challenge when it is decided and
    // schedules the banner. Ignored, with a warning, once finished.
    void OnDecision(bool right);
    // The queued situations leave, the node hears the result.
    void OnChallengeCompleted(bool success);

    int GetConfessed() const { return forgiveness + punishment; }
    // The requirements of the node (its defaults without one).
    int ConfessionCount() const;
    int ForgiveRequirement() const;
    int PunishRequirement() const;
    // The target is forgiveness when more forgiving than punishing is asked.
    bool HasForgiveTarget() const;
    // The confessions left, less those the target requirement still needs.
    int OpposedConfessionsUntilFailure() const;
    // The answers that, at the least, must still go the asked way for
    // success (never negative).
    int ConfessionsUntilSuccess() const;
    // The answers against the target that, at the most, still fail the
    // challenge (never negative): bounded by the confessions left.
    int ConfessionsUntilFailure() const;
    // Both requirements are met.
    bool IsFulfilled() const;
    // The counts alone fail the challenge.
    bool IsFailed() const;
};

}  // namespace Vaskor
