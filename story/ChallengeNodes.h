#pragma once
// The story nodes that set the priest a challenge and take the story on when
// the challenge reports its result.
//
// Reaching a challenge node (in either run) registers its challenge with the
// game's challenge manager and ends the situation. The node ends its stage's
// flow as it does so (the cursor is cleared): the story is then not
// playable, its entries leave the dealer's bucket, and no later silent run
// can reach the node again and register the challenge a second time. The challenge keeps the node's address
// (GetRef) and calls OnChallengeResult when it is decided: the story is put
// first in the dealer's bucket and advances silently along "success" or
// "failed" to its next card, which plays when the story is dealt.
//
// CategoryCapChallengeNode: keep one category meter below or above a
// threshold for a number of days or seasons. ConfessionChallengeNode: a run
// of confessions from the challenge's own sin table, dealt as challenge
// situations with the weight drawWeight. PreemptChallengeNode: a whisper
// told in the tavern, which the priest may act on before the day ends.

#include <optional>
#include <string>

#include "rules/CategoryCapChallenge.h"
#include "rules/DeadlySin.h"
#include "story/INode.h"
#include "story/StoryNodeRef.h"

namespace Vaskor {
class Game;
}

namespace ContentNodes {

class IChallengeNode : public Yarrik::Nodes::INode {
public:
    // Declares enter, then the kind's fields (DeclareFields), then failed
    // and success.
    void Declare(Graphs::Fields& fields) final;
    // Registers the challenge and ends the situation (both runs).
    void Trigger(bool prewarm) override;
    // The node's address in its story; null, with a warning, when the graph
    // is not a stage of a story.
    std::optional<Yarrik::StoryNodeRef> GetRef() const;
    // Binds the node's story to the game, as its challenge does before it
    // reports the result (a story restored from a save may not be bound
    // yet). Nothing for a graph that is not a stage of a story.
    void BindStory(Vaskor::Game& game);
    // The challenge is decided: the story comes next and advances silently
    // along "success" or "failed".
    virtual void OnChallengeResult(bool success);

protected:
    virtual void DeclareFields(Graphs::Fields& fields) = 0;
    // Sets the challenge up with the game's managers.
    virtual void Register(Vaskor::Game& game) = 0;
};

class CategoryCapChallengeNode : public IChallengeNode {
public:
    Vaskor::DeadlySin category = Vaskor::DeadlySin::Boast;
    Vaskor::CategoryCapChallenge::StepUnit stepUnit = Vaskor::CategoryCapChallenge::StepUnit::None;
    int duration = 0;
    Vaskor::CategoryCapChallenge::Requirement requirement = Vaskor::CategoryCapChallenge::Requirement::None;
    int threshold = 0;

protected:
    void DeclareFields(Graphs::Fields& fields) override;
    // A new cap challenge in the manager's category caps.
    void Register(Vaskor::Game& game) override;
};

class ConfessionChallengeNode : public IChallengeNode {
public:
    // The challenge's sin table, "ConfessionChallenges/<challengeId>".
    std::string challengeId;
    int confessionCount = 7;
    int forgiveRequirement = 5;
    int punishRequirement = 0;
    int drawWeight = 20;
    std::string punishMessage;
    std::string forgiveMessage;

    // The dealer no longer deals the challenge; then as every challenge node.
    void OnChallengeResult(bool success) override;

protected:
    void DeclareFields(Graphs::Fields& fields) override;
    // A new active confession challenge with the table's sins, and the
    // situation {Challenge, challengeId} in the dealer's bucket.
    void Register(Vaskor::Game& game) override;
};

class PreemptChallengeNode : public IChallengeNode {
public:
    // What the tavern tells of it.
    std::string whisper;

protected:
    void DeclareFields(Graphs::Fields& fields) override;
    // The node joins the manager's pending preemptions.
    void Register(Vaskor::Game& game) override;
};

}  // namespace ContentNodes
