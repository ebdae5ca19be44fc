/*
 * Builds the list of whispers and removes what stands behind one of them by its position.
 * FetchWhispers and Preempt both count the dealer's queue first and the pending preemptions
 * second, so they must keep the same order. An index fits only the lists as they are now: once
 * either has changed, fetch again before preempting.
 */
#include "rules/IWhisper.h"

#include "core/Game.h"
#include "core/RandomSituation.h"
#include "core/SituationDealer.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "rules/ChallengeManager.h"
#include "story/ChallengeNodes.h"

namespace Vaskor {

std::optional<std::string> PreemptChallengeWhisper::GetMessage() const {
    if (!node) return std::nullopt;
    return node->whisper;
}

std::vector<std::unique_ptr<IWhisper>> IWhisper::FetchWhispers(const Game& game) {
    std::vector<std::unique_ptr<IWhisper>> whispers;
    if (game.situations) {
        for (const SituationPtr& queued : game.situations->situationBuffer().queue) {
            const auto* confession = dynamic_cast<const RandomSituation*>(queued.get());
            const bool told = confession && (queued->type == ISituation::Type::Random ||
                                             queued->type == ISituation::Type::Challenge);
            if (told) {
                whispers.push_back(std::make_unique<RandomWhisper>(confession->GetTavernWhisper()));
            } else {
                // The placeholder keeps one whisper per queue entry; skipping the entry would
                // shift every later index that Preempt receives.
                whispers.push_back(std::make_unique<UnhandledWhisper>());
            }
        }
    }
    if (game.challenges) {
        for (const ContentNodes::PreemptChallengeNode* pending : game.challenges->preemptions) {
            whispers.push_back(std::make_unique<PreemptChallengeWhisper>(pending));
        }
    }
    return whispers;
}

bool IWhisper::Preempt(Game& game, int index) {
    // A missing dealer or challenge manager counts as 0, so the range check also ensures that the
    // one used below exists.
    const int queued = game.situations ? static_cast<int>(game.situations->situationBuffer().queue.size()) : 0;
    const int pending = game.challenges ? static_cast<int>(game.challenges->preemptions.size()) : 0;
    if (index < 0 || index >= queued + pending) {
        Engine::Log::Warning("[IWhisper] No whisper to preempt at index " + Engine::FormatInt(index) + " of " +
                             Engine::FormatInt(queued + pending) + ".");
        return false;
    }
    if (index < queued) {
        auto& queue = game.situations->situationBuffer().queue;
        queue.erase(queue.begin() + index);
        return true;
    }
    auto& preemptions = game.challenges->preemptions;
    // With 3 queued situations and 2 pending challenges, index 4 is preemptions[1].
    ContentNodes::PreemptChallengeNode* node = preemptions[static_cast<std::size_t>(index - queued)];
    // The node leaves the list before its story hears the result, so code run by the story finds
    // it no longer pending.
    preemptions.erase(preemptions.begin() + (index - queued));
    if (node) {
        node->BindStory(game);
        node->OnChallengeResult(true);
    }
    return true;
}

}  // namespace Vaskor
