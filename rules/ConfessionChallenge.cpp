/*
 * Counts the priest's answers to one confession challenge and decides it. Cards come from the
 * challenge's own sin dealer, and the requirements are read from the story node each time they are
 * needed. OnDecision adds an answer, tests for success and then failure, and schedules a banner.
 * OnChallengeCompleted closes the challenge, clears its waiting situations and tells the node.
 */
#include "rules/ConfessionChallenge.h"

#include <algorithm>
#include <utility>

#include "core/Game.h"
#include "core/GameEventInterrupt.h"
#include "core/GameLoop.h"
#include "core/ISituation.h"
#include "core/SituationDealer.h"
#include "engine/Log.h"
#include "rules/SinCardDealer.h"
#include "story/ChallengeNodes.h"

namespace Vaskor {

namespace {

// The node's defaults, for a challenge without a node.
const ContentNodes::ConfessionChallengeNode& Defaults() {
    static const ContentNodes::ConfessionChallengeNode defaults;
    return defaults;
}

}  // namespace

ConfessionChallenge::ConfessionChallenge(Game* g) : sinDealer(std::make_unique<SinCardDealer>(g)), game(g) {}

// Defined here, where SinCardDealer is a complete type, because the unique pointer needs that to
// delete it.
ConfessionChallenge::~ConfessionChallenge() = default;

void ConfessionChallenge::Setup(std::string challengeId, const std::vector<SinPtr>& sins,
                                ContentNodes::ConfessionChallengeNode* startedBy) {
    id = std::move(challengeId);
    node = startedBy;
    sinDealer->Append(sins);
}

SinPtr ConfessionChallenge::Draw(const IPerson& person) { return sinDealer->GetNextSin(person); }

int ConfessionChallenge::ConfessionCount() const { return (node ? *node : Defaults()).confessionCount; }
int ConfessionChallenge::ForgiveRequirement() const { return (node ? *node : Defaults()).forgiveRequirement; }
int ConfessionChallenge::PunishRequirement() const { return (node ? *node : Defaults()).punishRequirement; }

// Equal requirements, such as 3 and 3, count as a punish target.
bool ConfessionChallenge::HasForgiveTarget() const { return ForgiveRequirement() > PunishRequirement(); }

int ConfessionChallenge::OpposedConfessionsUntilFailure() const {
    const int remaining = ConfessionCount() - GetConfessed();
    if (HasForgiveTarget()) return remaining - (ForgiveRequirement() - forgiveness);
    return remaining - (PunishRequirement() - punishment);
}

int ConfessionChallenge::ConfessionsUntilSuccess() const {
    // Each side is cut off at 0 so that a surplus on one cannot hide a shortage on the other. With
    // 5 and 2 required and 3 and 4 given, the result is 2 + 0 = 2, not 0.
    return std::max(0, ForgiveRequirement() - forgiveness) + std::max(0, PunishRequirement() - punishment);
}

int ConfessionChallenge::ConfessionsUntilFailure() const {
    return std::max(0, std::min(OpposedConfessionsUntilFailure(), ConfessionCount() - GetConfessed()));
}

bool ConfessionChallenge::IsFulfilled() const {
    // Both sides must be met; a requirement of 0 is met from the start.
    return forgiveness >= ForgiveRequirement() && punishment >= PunishRequirement();
}

bool ConfessionChallenge::IsFailed() const {
    return !IsFulfilled() && (OpposedConfessionsUntilFailure() <= 0 || GetConfessed() >= ConfessionCount());
}

void ConfessionChallenge::OnDecision(bool right) {
    if (isFinished) {
        Engine::Log::Warning("[ConfessionChallenge] An answer came after challenge " + id +
                             " was decided; it is not counted.");
        return;
    }
    if (right) {
        ++forgiveness;
    } else {
        ++punishment;
    }
    lastDecision = right;

    if (IsFulfilled()) {
        OnChallengeCompleted(true);
    } else if (IsFailed()) {
        OnChallengeCompleted(false);
    }

    // Scheduled after the result is settled, so the deciding answer's banner finds the challenge
    // already finished. The id is read here after the node's story has run, so the caller must
    // keep the challenge alive throughout.
    if (game && game->loop) {
        GameEventInterrupt banner;
        banner.type = ScriptNodes::GameEventNode::Type::ConfessionChallengeBanner;
        banner.id = id;
        game->loop->interrupts.Schedule(banner, LoopInterruptPoint::SituationEnd);
    }
}

void ConfessionChallenge::OnChallengeCompleted(bool success) {
    // Marked first: nothing the story does on hearing the result may count
    // another answer or complete the challenge again.
    isFinished = true;
    succeeded = success;

    if (game && game->situations) {
        // Situations of this challenge still waiting in the buffer are taken out, or the priest
        // would hear confessions whose answers no longer count. They are matched by deck id, so
        // other challenges keep theirs.
        auto& queue = game->situations->situationBuffer().queue;
        for (auto it = queue.begin(); it != queue.end();) {
            if (!*it) {
                Engine::Log::Warning("[ConfessionChallenge] Unexpected null situation in buffer...");
                ++it;
                continue;
            }
            const bool ours =
                (*it)->type == ISituation::Type::Challenge && (*it)->AsSituationID().deckID.value_or("") == id;
            // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
            it = ours ? queue.erase(it) : std::next(it);
        }
    }

    if (!node) {
        Engine::Log::Warning("[ConfessionChallenge] Challenge " + id + " has no node to tell its result to.");
        return;
    }
    if (game) node->BindStory(*game);
    node->OnChallengeResult(success);
}

}  // namespace Vaskor
