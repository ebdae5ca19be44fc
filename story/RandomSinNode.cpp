/*
 * Plays one random sin as a confession inside a story. Trigger picks the sin, builds a
 * RandomSituation from it and raises a ConfessionViewEvent; the flow then waits on this node until
 * OnDecision passes the answer to that situation and continues at "exit". The situation member
 * links the two calls, and GetMods reads it as well, so both depend on a live Trigger having
 * succeeded first.
 */
#include "story/RandomSinNode.h"

#include <exception>

#include "core/Game.h"
#include "core/GameDecks.h"
#include "core/RandomSituation.h"
#include "engine/Log.h"
#include "rules/DeadlySins.h"
#include "rules/Sin.h"
#include "rules/SinCardDealer.h"
#include "rules/SinGroup.h"
#include "rules/StoryPerson.h"
#include "story/ContentEvents.h"
#include "story/Graph.h"
#include "story/Story.h"

namespace ContentNodes {
namespace {

Vaskor::Game* GameOf(const Yarrik::Graph* graph) {
    return graph ? dynamic_cast<Vaskor::Game*>(graph->context()) : nullptr;
}

}  // namespace

void RandomSinNode::Declare(Graphs::Fields& fields) {
    fields.Input("enter");
    fields.Output("exit");
}

void RandomSinNode::Trigger(bool prewarm) {
    SetCurrent();
    if (prewarm) return;
    Yarrik::Graph* owner = graph();
    Vaskor::Game* game = GameOf(owner);
    const std::shared_ptr<StoryPerson> person =
        owner && owner->parentStory ? owner->parentStory->character() : nullptr;
    // The person's own sin comes first; the dealer is asked only when there is none, so no sin is
    // drawn from it needlessly.
    Vaskor::SinPtr deed = person ? person->GetSin() : nullptr;
    if (person && !deed && game && game->decks && game->decks->sins) deed = game->decks->sins->GetNextSin(*person);
    const bool usable = std::dynamic_pointer_cast<Vaskor::Sin>(deed) || std::dynamic_pointer_cast<Vaskor::SinGroup>(deed);
    // Cleared first, so a failed attempt cannot leave the previous confession to be answered
    // again.
    situation = nullptr;
    if (usable && game) {
        auto confession = std::make_shared<Vaskor::RandomSituation>(true);
        try {
            // Initialize may throw, so the confession is stored only after it returns; a failure
            // takes the same warning and exit path as a missing sin.
            confession->Initialize(game, person, deed);
            situation = std::move(confession);
        } catch (const std::exception& error) {
            Engine::Log::Warning(std::string("[RandomSinNode] ") + error.what());
        }
    }
    if (!situation) {
        Engine::Log::Warning("[RandomSinNode] Cannot fetch a random sin.");
        ContinueAt("exit", false);
        return;
    }
    ConfessionViewEvent show(nullptr, this, person);
    // owner cannot be null here: a situation exists only if a game was found through it.
    owner->RaiseEvent(show);
}

void RandomSinNode::OnDecision(bool right) {
    if (!situation) {
        Engine::Log::Warning("[RandomSinNode] No sin to decide on in " + Describe() + ".");
        return;
    }
    situation->OnPlayerDecision(right);
    // An answer that ended the priest's life leaves the flow here, as a card does.
    const Vaskor::Game* game = GameOf(graph());
    DeadlySinCategory* category = nullptr;
    // A non-empty result means that an ending is available, so the flow must not move on. The
    // check has to follow OnPlayerDecision to see the effect of this answer.
    if (game && game->sins && !game->sins->EndGameAvailable(category).empty()) return;
    ContinueAt("exit", false);
}

std::vector<int> RandomSinNode::GetMods(bool right) const {
    const std::shared_ptr<Vaskor::Sin> sin = situation ? situation->GetSin() : nullptr;
    if (!sin) return {};
    std::vector<int> mods;
    for (const Vaskor::SinData::Modifier& modifier : sin->modifiers()) {
        // For modifiers with onForgive 1, 0 and -2, a right swipe yields {1, 0, -2}.
        mods.push_back(right ? modifier.onForgive : modifier.onPunish);
    }
    return mods;
}

}  // namespace ContentNodes
