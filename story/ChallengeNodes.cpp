/*
 * Hands a story over to a challenge and takes it back when the result is known. IChallengeNode
 * fixes the order of steps: Trigger calls the kind's Register, takes the story out of the dealer
 * and clears the cursor, and OnChallengeResult files the story again and moves it on silently. The
 * kinds supply fields and registration, and ConfessionChallengeNode also removes its own
 * situation. The managers are reached through the graph's context, so without a game there neither
 * the manager nor the dealer is touched.
 */
#include "story/ChallengeNodes.h"

#include <memory>

#include "core/Game.h"
#include "core/SituationDealer.h"
#include "core/SituationID.h"
#include "engine/Log.h"
#include "rules/ChallengeManager.h"
#include "rules/ConfessionChallenge.h"
#include "story/FlowRun.h"
#include "story/Graph.h"
#include "story/Story.h"

namespace ContentNodes {

namespace {

// Null when there is no graph, or when its context is absent or is not a Game; callers test the
// result before using it.
Vaskor::Game* GameOf(const Yarrik::Graph* graph) {
    return graph ? dynamic_cast<Vaskor::Game*>(graph->context()) : nullptr;
}

// Adding and removing a confession challenge both build their reference here, so the two agree on
// type and deckID.
Vaskor::SituationID ChallengeSituationOf(const std::string& challengeId) {
    Vaskor::SituationID reference;
    reference.type = Vaskor::ISituation::Type::Challenge;
    reference.deckID = challengeId;
    return reference;
}

// The dealer's reference of the story that owns the graph.
std::shared_ptr<Vaskor::SituationID> StoryReferenceOf(const Yarrik::Story& story) {
    // Built anew from the story's deck, name and weight on each call, so removing an entry needs
    // no stored pointer to the one that was added.
    auto reference = std::make_shared<Vaskor::SituationID>();
    reference->type = Vaskor::ISituation::Type::Story;
    reference->deckID = story.deck;
    reference->id = story.name;
    reference->baseWeight = story.weight;
    return reference;
}

}  // namespace

void IChallengeNode::Declare(Graphs::Fields& fields) {
    fields.Input("enter");
    DeclareFields(fields);
    fields.Output("failed");
    fields.Output("success");
}

void IChallengeNode::Trigger(bool prewarm) {
    Yarrik::Graph* owner = graph();
    if (!owner) return;
    SetCurrent();
    Vaskor::Game* game = GameOf(owner);
    if (game && game->challenges) {
        Register(*game);
        // Waiting for the result, the story cannot be dealt: its entries
        // leave the bucket until the result puts it back.
        if (owner->parentStory && game->situations) {
            game->situations->RemoveSituation(*StoryReferenceOf(*owner->parentStory));
        }
    } else {
        Engine::Log::Warning("[" + typeName() + "] " + Describe() + " of " + owner->Describe() +
                             " has no challenge manager to start its challenge with.");
    }
    // The challenge holds the story from here: the stage waits nowhere, so
    // the story is not dealt and no later silent run starts the challenge
    // again. The result takes the flow on from this node.
    owner->SetCurrent(nullptr);
    // Reported after the cursor is cleared, so a listener already finds the stage without a
    // current node.
    owner->ReportFlowEnd(prewarm);
}

std::optional<Yarrik::StoryNodeRef> IChallengeNode::GetRef() const {
    const Yarrik::Graph* owner = graph();
    const Yarrik::Story* story = owner ? owner->parentStory : nullptr;
    // Stays empty both for a graph without a story and for one the story does not know as a stage.
    const std::optional<std::string> stage = story ? story->GetStageName(owner) : std::nullopt;
    if (!stage) {
        Engine::Log::Warning("[IChallengeNode] Cannot create ref. Not belonging to a story.");
        return std::nullopt;
    }
    Yarrik::StoryNodeRef ref;
    ref.deck = story->deck;
    ref.story = story->name;
    ref.stage = *stage;
    ref.nodeIdx = index();
    return ref;
}

void IChallengeNode::BindStory(Vaskor::Game& game) {
    Yarrik::Graph* owner = graph();
    if (owner && owner->parentStory) owner->parentStory->Bind(&game);
}

// Without a game in the graph's context the dealer step is skipped but the flow still moves on,
// which is why BindStory comes first.
void IChallengeNode::OnChallengeResult(bool success) {
    Yarrik::Graph* owner = graph();
    const Yarrik::Story* story = owner ? owner->parentStory : nullptr;
    Vaskor::Game* game = GameOf(owner);
    if (story && game && game->situations) {
        const auto reference = StoryReferenceOf(*story);
        // One entry, dealt next: the story's usual entry makes way for it.
        game->situations->RemoveSituation(*reference);
        // The reference carries the story's own weight in baseWeight, while the entry is filed
        // with instantSituationWeight.
        game->situations->AddSituation(reference, Vaskor::SituationDealer::instantSituationWeight);
    }
    // Stays open until this method returns, so the whole silent advance happens inside it; it has
    // to be declared before ContinueAt.
    Yarrik::FlowRun::Scope run;
    ContinueAt(success ? "success" : "failed", true);
}

void CategoryCapChallengeNode::DeclareFields(Graphs::Fields& fields) {
    fields.Enum("category", category, Vaskor::kDeadlySinCount);
    fields.Enum("stepUnit", stepUnit, 3);
    fields.Value("duration", duration);
    fields.Enum("requirement", requirement, 3);
    fields.Value("threshold", threshold);
}

void CategoryCapChallengeNode::Register(Vaskor::Game& game) {
    auto challenge = std::make_shared<Vaskor::CategoryCapChallenge>(&game);
    // The node passes itself along with its settings so that the challenge can report back to it.
    challenge->Setup(category, stepUnit, duration, requirement, threshold, this);
    game.challenges->categoryCaps.push_back(std::move(challenge));
}

void ConfessionChallengeNode::DeclareFields(Graphs::Fields& fields) {
    fields.Value("challengeId", challengeId);
    fields.Value("confessionCount", confessionCount);
    fields.Value("forgiveRequirement", forgiveRequirement);
    fields.Value("punishRequirement", punishRequirement);
    fields.Value("drawWeight", drawWeight);
    fields.Value("punishMessage", punishMessage);
    fields.Value("forgiveMessage", forgiveMessage);
}

void ConfessionChallengeNode::Register(Vaskor::Game& game) {
    Vaskor::ChallengeManager& manager = *game.challenges;
    const std::vector<Vaskor::SinPtr> sins = manager.confessionChallengeData.CreateSins(challengeId);
    if (sins.empty()) {
        Engine::Log::Warning("[ConfessionChallengeNode] Challenge " + challengeId +
                             " has no sins: its confessions cannot be dealt.");
    }
    auto challenge = std::make_shared<Vaskor::ConfessionChallenge>(&game);
    // confessionCount, the two requirements and the messages are not passed on their own; the
    // challenge gets the node that holds them.
    challenge->Setup(challengeId, sins, this);
    manager.activeConfessionChallenges.push_back(std::move(challenge));
    if (game.situations) {
        // The dealer's entry is separate from the active challenge, so OnChallengeResult has to
        // take it out again.
        game.situations->AddSituation(std::make_shared<Vaskor::SituationID>(ChallengeSituationOf(challengeId)),
                                      drawWeight);
    }
}

void ConfessionChallengeNode::OnChallengeResult(bool success) {
    if (Vaskor::Game* game = GameOf(graph()); game && game->situations) {
        // Taken out first, so the dealer no longer offers this challenge's confessions when the
        // story is filed to come next.
        game->situations->RemoveSituation(ChallengeSituationOf(challengeId));
    }
    IChallengeNode::OnChallengeResult(success);
}

void PreemptChallengeNode::DeclareFields(Graphs::Fields& fields) { fields.Value("whisper", whisper); }

// No challenge object is made here: the list receives this node itself, so the node must stay
// alive while it is listed.
void PreemptChallengeNode::Register(Vaskor::Game& game) { game.challenges->preemptions.push_back(this); }

}  // namespace ContentNodes
