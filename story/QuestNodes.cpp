/*
 * Runs a quest line as nodes of a story graph and lets quests read and change the game's decks and
 * stories. The flow enters at the start node and halts at the first quest that is not yet claimed;
 * SetState later claims that quest and pushes the flow on through Advance. Requirements and
 * triggers hang on a quest's dynamic ports, are reached through Linked and told apart by
 * dynamic_cast. The nodes store no pointer to the game: a lookup goes from the graph's context to
 * the Game and its decks, and the helpers return null when one of these steps is absent.
 */
#include "story/QuestNodes.h"

#include <memory>

#include "core/Game.h"
#include "core/GameDecks.h"
#include "core/ISituation.h"
#include "core/SituationDealer.h"
#include "core/SituationID.h"
#include "engine/Log.h"
#include "story/FlowRun.h"
#include "story/Graph.h"
#include "story/Story.h"
#include "story/StoryCard.h"

namespace QuestNodes {
namespace {

// The game that hosts the node's graph; null under another host.
Vaskor::Game* HostGame(const Yarrik::Nodes::INode& node) {
    const Yarrik::Graph* graph = node.graph();
    return graph ? dynamic_cast<Vaskor::Game*>(graph->context()) : nullptr;
}

Vaskor::GameDecks* HostDecks(const Yarrik::Nodes::INode& node) {
    Vaskor::Game* game = HostGame(node);
    return game ? game->decks.get() : nullptr;
}

// The story of that deck and name among the game's decks; null (with the
// decks' warning) when there is none or no game.
std::shared_ptr<Yarrik::Story> FindStory(const Yarrik::Nodes::INode& node, const std::string& deck,
                                         const std::string& story) {
    // GetStoryById takes the story first and the deck second, the reverse of this helper's order;
    // both are strings, so a swap would still compile.
    Vaskor::GameDecks* decks = HostDecks(node);
    return decks ? decks->GetStoryById(story, deck) : nullptr;
}

}  // namespace

void QuestLineStartNode::Declare(Graphs::Fields& fields) { fields.Output("start"); }

void QuestLineStartNode::Trigger(bool prewarm) {
    SetCurrent();
    ContinueAt("start", prewarm);
}

void QuestLineEndNode::Declare(Graphs::Fields& fields) { fields.Input("finish"); }

void QuestLineEndNode::Trigger(bool /*prewarm*/) { SetCurrent(); }

void QuestNode::Declare(Graphs::Fields& fields) {
    fields.Input("enter");
    fields.Value("title", title);
    fields.Value("description", description);
    fields.PortList("requirements", requirements, Graphs::Port::Direction::Output);
    fields.PortList("triggers", triggers, Graphs::Port::Direction::Output);
    fields.Value("questCompleted", questCompleted);
    fields.Output("exit");
}

void QuestNode::Trigger(bool prewarm) {
    SetCurrent();
    // Only a claimed quest passes the flow on, and it hands on the prewarm flag, so a silent run
    // can walk past claimed quests. A Discovered or Completed quest just becomes the current node
    // and keeps its state.
    if (state == State::Claimed) {
        ContinueAt("exit", prewarm);
    } else if (state == State::Undiscovered) {
        state = State::Discovered;
    }
}

Engine::Json QuestNode::ToJSON() const {
    Engine::Json node = Engine::Json::MakeObject();
    node.Set("state", static_cast<int>(state));
    return node;
}

void QuestNode::FromJSON(const Engine::Json& node) {
    const int saved = node["state"].AsInt();
    // The range is tested on the int before the cast: 0 to 3 are kept, while -1 or 4 warns.
    // kStateCount has to grow with the enum, or a newly added state would be lost on loading.
    if (saved < 0 || saved >= kStateCount) {
        Engine::Log::Warning("[QuestNode] Saved state " + std::to_string(saved) + " of " + Describe() +
                             " is out of range; the quest is undiscovered.");
        state = State::Undiscovered;
        return;
    }
    state = static_cast<State>(saved);
}

const char* QuestNode::StateName(State value) {
    switch (value) {
        case State::Undiscovered: return "Undiscovered";
        case State::Discovered: return "Discovered";
        case State::Completed: return "Completed";
        case State::Claimed: return "Claimed";
    }
    return "Unknown";
}

// Moves the state at most one step forward per call; a jump such as Undiscovered to Claimed only
// warns and changes nothing. Setting the state the quest already has returns silently, so a
// repeated claim does not run the triggers twice.
void QuestNode::SetState(State next) {
    if (next == state) return;
    if ((state == State::Undiscovered && next == State::Discovered) ||
        (state == State::Discovered && next == State::Completed)) {
        state = next;
    } else if (state == State::Completed && next == State::Claimed) {
        // The triggers run before Advance, so their changes to decks and stories come before the
        // next node is entered. The state still reads Completed meanwhile, so a flow that led back
        // to this quest would stop here instead of passing through.
        if (!cheatMode) TriggerActions();
        Advance();
        state = State::Claimed;
    } else if (state == State::Claimed && next == State::Completed) {
        Advance();
    } else {
        Engine::Log::Warning(std::string("[QuestNode] Unhandled ") + StateName(state) + " to " + StateName(next) +
                             " transition.");
    }
}

Yarrik::Nodes::INode* QuestNode::Linked(const LOutput& entry) const {
    // The port may not exist, may have no connection, or may lead to something that is not an
    // INode. These cases all end as null, so callers treat a bad link as a single case.
    const Graphs::Port* port = GetOutputPort(entry.portName);
    const Graphs::Port* far = port ? port->GetConnection(0) : nullptr;
    return far ? dynamic_cast<Yarrik::Nodes::INode*>(far->node()) : nullptr;
}

// Asks the entries in order and stops at the first unmet one, so later entries are then neither
// asked nor warned about. A bad link does not block: with three entries, one unlinked and two
// fulfilled, the result is true. A quest linked as a requirement answers for its own requirements,
// not for its state.
bool QuestNode::AreRequirementsMet() const {
    for (const LOutput& entry : requirements) {
        const auto* requirement = dynamic_cast<const IQuestRequirement*>(Linked(entry));
        if (!requirement) {
            Engine::Log::Warning("[QuestNode] Non-IQuestRequirement node linked to Quest requirements.");
            continue;
        }
        if (!requirement->IsFulfilled()) return false;
    }
    return true;
}

const IQuestRequirement* QuestNode::GetRequirement(int idx) const {
    // The index counts the entries of requirements, badly linked ones included, so null inside the
    // range does not mean the list has ended.
    if (idx < 0 || idx >= static_cast<int>(requirements.size())) return nullptr;
    return dynamic_cast<const IQuestRequirement*>(Linked(requirements[static_cast<std::size_t>(idx)]));
}

void QuestNode::TriggerActions() {
    Yarrik::FlowRun::Scope run;
    for (const LOutput& entry : triggers) {
        Yarrik::Nodes::INode* node = Linked(entry);
        // Casting a null node gives null as well, so this one test also covers an unlinked entry
        // and guards the dereference below.
        if (!dynamic_cast<IQuestTrigger*>(node)) {
            Engine::Log::Warning("[QuestNode] Non-IQuestTrigger node linked to Quest triggers.");
            continue;
        }
        // A false from Step ends the loop, and the triggers after this one are not run.
        if (!Yarrik::FlowRun::Step(*node, false)) return;
    }
}

void QuestNode::Advance() {
    Yarrik::FlowRun::Scope run;
    ContinueAt("exit", false);
}

void RequirementNode::Trigger(bool /*prewarm*/) {
    Engine::Log::Warning("[QuestNode] Requirement " + Describe() + " is not a node to trigger.");
}

void DeckRequirement::Declare(Graphs::Fields& fields) {
    fields.Input("enter");
    fields.Value("deckName", deckName);
}

bool DeckRequirement::IsFulfilled() const {
    if (deckName.empty()) return false;
    const Vaskor::GameDecks* decks = HostDecks(*this);
    const Vaskor::DeckPtr deck = decks ? decks->FindDeck(deckName) : nullptr;
    return deck && deck->isInUse;
}

void StoryRequirement::Declare(Graphs::Fields& fields) {
    fields.Input("enter");
    fields.Value("description", description);
    fields.Value("deck", deck);
    fields.Value("story", story);
}

bool StoryRequirement::IsFulfilled() const {
    const std::shared_ptr<Yarrik::Story> found = FindStory(*this, deck, story);
    return found && found->completed;
}

void DeckTrigger::Declare(Graphs::Fields& fields) {
    fields.Input("enter");
    fields.Value("deckName", deckName);
    // The last argument is the number of DeckAction values and must be raised when one is added.
    fields.Enum("deckAction", deckAction, 1);
}

void DeckTrigger::Trigger(bool /*prewarm*/) {
    const Vaskor::GameDecks* decks = HostDecks(*this);
    // The name is checked only when there are decks to ask. Under a host that is not the game the
    // event is raised unchecked, and that host decides what to do with it.
    if (decks && !decks->FindDeck(deckName)) {
        Engine::Log::Warning("[DeckTrigger] No deck named " + deckName + "; nothing to unlock.");
        return;
    }
    DeckEvent event(deckName, deckAction);
    if (Yarrik::Graph* owner = graph()) owner->RaiseEvent(event);
}

void StoryTrigger::Declare(Graphs::Fields& fields) {
    fields.Input("enter");
    fields.Value("deck", deck);
    fields.Value("story", story);
    fields.Value("stage", stage);
    fields.Value("promisedWeight", promisedWeight);
}

void StoryTrigger::Trigger(bool /*prewarm*/) {
    const std::shared_ptr<Yarrik::Story> target = FindStory(*this, deck, story);
    if (!target) return;
    // Tested before anything is written, so an unknown stage leaves the story, its card and the
    // dealer as they were.
    if (!target->GetStageGraph(stage)) {
        Engine::Log::Warning("[StoryTrigger] Story " + story + " has no stage " + stage + "; nothing changes.");
        return;
    }
    target->currentStage = stage;
    // With a story weight of 5, a promisedWeight of -1 gives 5, while 0 is a real weight and gives
    // 0.
    const int weight = promisedWeight < 0 ? target->weight : promisedWeight;
    Vaskor::Game* game = HostGame(*this);
    // No null check is needed here: FindStory reached the target through this same game and its
    // decks.
    for (const std::shared_ptr<Vaskor::StoryCard>& card : game->decks->stories) {
        // Cards are matched by the shared Story object, not by name, and only the first match is
        // updated.
        if (!card || card->story != target) continue;
        card->weight = weight;
        if (game->situations) {
            auto reference = std::make_shared<Vaskor::SituationID>();
            reference->type = Vaskor::ISituation::Type::Story;
            reference->deckID = target->deck;
            reference->id = target->name;
            reference->baseWeight = weight;
            // Removing before adding replaces the dealt entry, so the dealer does not keep one
            // with the old weight beside the new one.
            game->situations->RemoveSituation(*reference);
            game->situations->AddSituation(reference, weight);
        }
        return;
    }
    // By now currentStage has already moved; only the new weight found no card to go to.
    Engine::Log::Warning("[StoryTrigger] Cannot find StoryCard for Story " + story + " in Deck " + deck + ".");
}

}  // namespace QuestNodes
