/*
 * Moves one story through dealing, live play and swipes. Begin steps the current stage's cursor
 * silently until the player has something to do, Play steps the cursor once with the live flag,
 * and OnPlayerDecision hands the swipe to the node standing there. The position is not kept in the
 * card: the cursor sits in the stage's graph and the stage in the story, so these methods ask for
 * both afresh. FromJSON finds the story through the host, so Initialize must have run first, even
 * for a card that has no story yet.
 */
#include "story/StoryCard.h"

#include <utility>

#include "core/Game.h"
#include "core/GameDecks.h"
#include "engine/Log.h"
#include "rules/RandomStoryPerson.h"
#include "story/FlowRun.h"
#include "story/Graph.h"
#include "story/IDecisionNode.h"
#include "story/INode.h"
#include "story/Story.h"

namespace Vaskor {

void StoryCard::Initialize(Yarrik::IYarrikContext* host, std::shared_ptr<Yarrik::Story> wrapped) {
    context = host;
    story = std::move(wrapped);
    weight = story ? story->weight : 0;
    if (!story) return;
    story->Initialize();
    for (const Yarrik::Story::CharacterEntry& entry : story->characters) {
        // The test is on the run-time type, so a fixed character or an entry without a person
        // gives null here and is left as it is.
        if (auto villager = std::dynamic_pointer_cast<RandomStoryPerson>(entry.person)) {
            // A villager's record is made and found again through the game.
            villager->Initialize(host);
            villager->Assign(story.get());
        }
    }
}

std::shared_ptr<StoryPerson> StoryCard::character() const { return story ? story->character() : nullptr; }

// The evaluator belongs to the story, which several cards can share, so Begin and Play each write
// this card's count just before they step a node.
void StoryCard::AttachPlayCount() const {
    if (story) story->evaluator.SetConstant("timesPlayed", timesPlayed);
}

void StoryCard::Begin(Start start) {
    if (!story) {
        Engine::Log::Warning("[StoryCard] There's no story set...");
        return;
    }
    story->Begin();
    // The stage keeps a count of its own beside the card's. At 2, a New start makes it 3 and a
    // Resumed one leaves it at 2; this happens before the first step, so the nodes run below with
    // the start already counted.
    if (Yarrik::Graph* stage = story->stage(); stage && start == Start::New) ++stage->timesPlayed;
    AttachPlayCount();
    flowEnded = false;
    Yarrik::FlowRun::Scope run;
    // Begun inside another run (a situation resolved by this story's own
    // flow end deals the next one), an earlier end is not this run's.
    Yarrik::FlowRun::ReleaseFlowEnd(story.get());
    // Stage and cursor are fetched again on every pass, because a step can move either of them.
    for (int pass = 0;; ++pass) {
        Yarrik::Graph* stage = story->stage();
        Yarrik::Nodes::INode* cursor = stage ? stage->current() : nullptr;
        if (!cursor || dynamic_cast<Yarrik::Nodes::IDecisionNode*>(cursor)) return;
        // Tested after the resting check above: passes 0 to 9999 each take a step, and a decision
        // node reached by the 10000th step still returns without the warning.
        if (pass == kMaxPasses) {
            Engine::Log::Warning("[StoryCard] Potential infinite loop averted. You need to check this, sir...");
            return;
        }
        if (!Yarrik::FlowRun::Step(*cursor, true)) return;
        // The situation ended within the pass; whatever stage the story
        // stands in now waits for the next deal.
        if (Yarrik::FlowRun::HasEnded(story.get())) {
            flowEnded = true;
            return;
        }
        // A node that parks in silent runs: live play starts there.
        Yarrik::Graph* after = story->stage();
        // Both stage and cursor must be unchanged to count as parked. If the story now has no
        // stage, the first comparison fails, since stage is not null here, and after is not
        // dereferenced.
        if (after == stage && after->current() == cursor) return;
    }
}

void StoryCard::Play() {
    if (!story) {
        Engine::Log::Warning("[StoryCard] There's no story set...");
        return;
    }
    Yarrik::Graph* stage = story->stage();
    if (!stage) {
        Engine::Log::Warning("[StoryCard] No current stage in story.");
        return;
    }
    AttachPlayCount();
    // One step only, with no loop as in Begin. A stage without a cursor is passed over without a
    // warning.
    if (Yarrik::Nodes::INode* cursor = stage->current()) Yarrik::FlowRun::Step(*cursor, false);
}

void StoryCard::OnPlayerDecision(bool right) {
    Yarrik::Graph* stage = story ? story->stage() : nullptr;
    // A missing story, stage or cursor all end as a null cursor and share one warning.
    Yarrik::Nodes::INode* cursor = stage ? stage->current() : nullptr;
    if (!cursor) {
        Engine::Log::Warning("[StoryCard] This should not happen.");
        return;
    }
    auto* decision = dynamic_cast<Yarrik::Nodes::IDecisionNode*>(cursor);
    if (!decision) {
        Engine::Log::Warning("[StoryCard] The current node of " + stage->Describe() + " is not a decision node.");
        return;
    }
    Yarrik::FlowRun::Scope run;
    decision->OnDecision(right);
}

void StoryCard::Reset() {
    if (story) story->Reset(false);
}

Engine::Json StoryCard::ToJSON() const {
    Engine::Json record = Engine::Json::MakeObject();
    record.Set("type", "story");
    // Everything below reads the story, so a card without one saves its type alone, without weight
    // or play count.
    if (!story) return record;
    record.Set("deck", story->deck);
    record.Set("name", story->name);
    record.Set("currentStage", story->currentStage);
    record.Set("currentCharacter", story->currentCharacter);
    record.Set("completed", story->completed);
    record.Set("storyEvaluator", story->evaluator.GetJSONCache());
    Engine::Json& stages = record.Set("stages", Engine::Json::MakeArray());
    for (const Yarrik::Story::Stage& stage : story->stages) {
        Engine::Json entry = Engine::Json::MakeObject();
        entry.Set("id", stage.name);
        entry.Set("graph", stage.graph ? stage.graph->ToJSON() : Engine::Json());
        stages.Add(std::move(entry));
    }
    record.Set("weight", weight);
    record.Set("timesPlayed", timesPlayed);
    Engine::Json& randomChars = record.Set("randomChars", Engine::Json::MakeArray());
    for (std::size_t idx = 0; idx < story->characters.size(); ++idx) {
        auto villager = std::dynamic_pointer_cast<RandomStoryPerson>(story->characters[idx].person);
        if (!villager) continue;
        Engine::Json entry = Engine::Json::MakeObject();
        // The place in the whole cast, not in this list: villagers at places 1 and 3 are saved
        // with idx 1 and 3, which is how FromJSON finds the same roles again.
        entry.Set("idx", static_cast<int>(idx));
        entry.Set("char", villager->ToJSON());
        randomChars.Add(std::move(entry));
    }
    return record;
}

void StoryCard::FromJSON(const Engine::Json& root) {
    // A null host, or one that is not a Game, ends in the same branch as an unknown story.
    auto* game = dynamic_cast<Game*>(context);
    std::shared_ptr<Yarrik::Story> found =
        game && game->decks ? game->decks->GetStoryById(root["name"].Text(), root["deck"].Text()) : nullptr;
    if (!found) {
        Engine::Log::Warning("[StoryCard] Could not load story card.");
        story = nullptr;
        return;
    }
    story = std::move(found);
    story->Initialize();

    const std::string savedStage = root["currentStage"].Text();
    // With no stages at all the saved name is kept, because front() needs at least one element.
    if (story->GetStageGraph(savedStage) || story->stages.empty()) {
        story->currentStage = savedStage;
    } else {
        Engine::Log::Warning("[StoryCard] Saved stage " + savedStage + " of story " + story->name +
                             " does not exist; it starts at its first stage.");
        story->currentStage = story->stages.front().name;
    }
    const int character = root["currentCharacter"].AsInt();
    story->currentCharacter = character;
    story->completed = root["completed"].AsBool();
    story->evaluator.LoadJSONCache(root["storyEvaluator"]);

    for (const Engine::Json& entry : root["stages"].Elements()) {
        const std::string id = entry["id"].Text();
        Yarrik::Graph* graph = story->GetStageGraph(id);
        if (!graph) {
            Engine::Log::Warning("[StoryCard] Stage " + id + " was saved, but is not defined in the Story.");
            continue;
        }
        graph->FromJSON(entry["graph"]);
    }
    // Replaces what Initialize set, which is 0 for a card created without a story.
    weight = root["weight"].AsInt();
    timesPlayed = root["timesPlayed"].AsInt();

    for (const Engine::Json& entry : root["randomChars"].Elements()) {
        const int idx = entry["idx"].AsInt();
        // The sign is tested before the conversion to size_t, which would turn -1 into a huge
        // number. An entry outside the cast is dropped silently.
        if (idx < 0 || static_cast<std::size_t>(idx) >= story->characters.size()) continue;
        if (auto villager = std::dynamic_pointer_cast<RandomStoryPerson>(story->characters[static_cast<std::size_t>(idx)].person)) {
            // A card created for loading had no story when Initialize ran, so its villagers get
            // the host here, before their record is read.
            if (context) villager->Initialize(context);
            villager->FromJSON(entry["char"]);
        }
    }
}

std::shared_ptr<StoryCard> StoryCard::Create(Game* game, std::shared_ptr<Yarrik::Story> story) {
    auto card = std::make_shared<StoryCard>();
    card->Initialize(game, std::move(story));
    return card;
}

}  // namespace Vaskor
