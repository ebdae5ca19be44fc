#pragma once
// The nodes of a quest line (QuestGraph): a start node, a chain of quests,
// an end node, and beside them the requirements a quest checks and the
// triggers it runs when it is claimed.
//
// A quest (QuestNode) moves only forward: Undiscovered, Discovered,
// Completed, Claimed. Reaching it discovers it and stops the flow there; a
// claimed quest hands the flow on at once. Claiming a completed quest runs
// its triggers (unless cheatMode), moves the flow to the next quest, and
// then marks it Claimed. Its record is {"state": int}; a saved state out of
// range warns and reads as Undiscovered. Reset returns it to Undiscovered.
//
// Requirements and triggers are linked through the quest's dynamic output
// ports (one per entry of "requirements" and "triggers"); the first
// connection of a port names the node. A wrongly linked entry warns and is
// skipped. Requirement nodes are only asked, never triggered.
//
// Stories and decks are found through the game host by name, never created:
// a name that leads nowhere warns and counts as not fulfilled, and a
// trigger naming a missing deck or stage does nothing but warn.

#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "story/INode.h"
#include "story/IYarrikEvent.h"

namespace QuestNodes {

// What a quest can require: asked, never triggered.
class IQuestRequirement {
public:
    virtual ~IQuestRequirement() = default;
    virtual bool IsFulfilled() const = 0;
    virtual std::string GetDescription() const = 0;
};

// What a quest runs when it is claimed: its Trigger is the action.
class IQuestTrigger {
public:
    virtual ~IQuestTrigger() = default;
};

// The base of the nodes that make up the chain of a quest line.
class IQuestNode : public Yarrik::Nodes::INode {};

class QuestLineStartNode : public IQuestNode {
public:
    void Declare(Graphs::Fields& fields) override;
    void Init() override { SetDisplayName("Start"); }
    void Trigger(bool prewarm) override;
};

class QuestLineEndNode : public IQuestNode {
public:
    void Declare(Graphs::Fields& fields) override;
    void Init() override { SetDisplayName("End"); }
    void Trigger(bool prewarm) override;
};

class QuestNode : public IQuestNode, public IQuestRequirement {
public:
    enum class State { Undiscovered = 0, Discovered = 1, Completed = 2, Claimed = 3 };
    static constexpr int kStateCount = 4;

    struct LOutput {
        std::string portName;
        void Declare(Graphs::Fields& fields) { fields.Value("portName", portName); }
    };

    std::string title;
    std::string description;
    std::vector<LOutput> requirements;
    std::vector<LOutput> triggers;
    std::string questCompleted;
    State state = State::Undiscovered;
    // Set around a forced claim: the triggers are not run.
    bool cheatMode = false;

    void Declare(Graphs::Fields& fields) override;
    void Init() override { SetDisplayName("Quest"); }
    void Trigger(bool prewarm) override;
    void Reset() override { state = State::Undiscovered; }
    Engine::Json ToJSON() const override;
    void FromJSON(const Engine::Json& node) override;

    void SetState(State next);
    // Every linked requirement is fulfilled (true without requirements).
    bool AreRequirementsMet() const;
    bool IsFulfilled() const override { return AreRequirementsMet(); }
    std::string GetDescription() const override { return description; }
    // The requirement on the idx-th entry's port; null when none is linked.
    const IQuestRequirement* GetRequirement(int idx) const;
    // Triggers every linked trigger live, in entry order.
    void TriggerActions();
    // Continues the flow live at "exit".
    void Advance();

    static const char* StateName(State state);

private:
    // The node on the first connection of the entry's port; null when none.
    Yarrik::Nodes::INode* Linked(const LOutput& entry) const;
};

// A requirement node: triggering one is an authoring error.
class RequirementNode : public Yarrik::Nodes::INode, public IQuestRequirement {
public:
    void Trigger(bool prewarm) override;
};

class DeckRequirement : public RequirementNode {
public:
    std::string deckName;

    void Declare(Graphs::Fields& fields) override;
    void Init() override { SetDisplayName("Deck"); }
    // The named deck exists and is in use.
    bool IsFulfilled() const override;
    std::string GetDescription() const override { return deckName; }
};

class StoryRequirement : public RequirementNode {
public:
    std::string description;
    // The story, by its deck and name.
    std::string deck;
    std::string story;

    void Declare(Graphs::Fields& fields) override;
    void Init() override { SetDisplayName("Story"); }
    // The named story is completed.
    bool IsFulfilled() const override;
    std::string GetDescription() const override { return description; }
};

class DeckTrigger : public Yarrik::Nodes::INode, public IQuestTrigger {
public:
    enum class DeckAction { Add = 0 };

    std::string deckName;
    DeckAction deckAction = DeckAction::Add;

    void Declare(Graphs::Fields& fields) override;
    // Raises a DeckEvent for the host to act on, when the deck exists.
    void Trigger(bool prewarm) override;
};

class StoryTrigger : public Yarrik::Nodes::INode, public IQuestTrigger {
public:
    std::string deck;
    std::string story;
    std::string stage;
    // The weight the story's card gets; negative: the story's own weight.
    int promisedWeight = -1;

    void Declare(Graphs::Fields& fields) override;
    // Moves the story to the stage and deals it again with the weight.
    void Trigger(bool prewarm) override;
};

// A quest line asks the host to act on a deck (put it into play).
class DeckEvent : public Yarrik::IYarrikEvent {
public:
    DeckEvent(std::string name, DeckTrigger::DeckAction action) : name(std::move(name)), action(action) {}
    std::string name;
    DeckTrigger::DeckAction action;
};

}  // namespace QuestNodes
