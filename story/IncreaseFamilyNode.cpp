/*
 * Grows the family through the game behind the graph's context, then queues a popup in the game
 * loop.
 */
#include "story/IncreaseFamilyNode.h"

#include "core/Game.h"
#include "core/GameEventInterrupt.h"
#include "core/GameLoop.h"
#include "engine/Log.h"
#include "rules/Family.h"
#include "story/Graph.h"

namespace ContentNodes {

void IncreaseFamilyNode::Declare(Graphs::Fields& fields) { fields.Input("enter"); }

void IncreaseFamilyNode::Trigger(bool /*prewarm*/) {
    const Yarrik::Graph* owner = graph();
    // The cast yields null for a missing context as well as for a host that is not the game, so
    // both end in the warning below.
    auto* game = owner ? dynamic_cast<Vaskor::Game*>(owner->context()) : nullptr;
    if (!game || !game->family) {
        Engine::Log::Warning("[IncreaseFamilyNode] No family to take in a new member.");
        return;
    }
    const Vaskor::FamilyMember* joined = game->family->TryIncreaseUpkeep();
    // TryIncreaseUpkeep has already run here, so a missing loop costs only the popup.
    if (!joined || !game->loop) return;
    Vaskor::GameEventInterrupt popup;
    popup.type = ScriptNodes::GameEventNode::Type::Popup;
    popup.id = joined->joinMessageID;
    game->loop->interrupts.Schedule(popup, Vaskor::LoopInterruptPoint::SituationEnd);
}

}  // namespace ContentNodes
