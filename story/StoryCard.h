#pragma once
// The dealable card that wraps one story: its story (shared with every card
// of that name and deck), its draw weight and play count. It runs the
// story's silent run up to the next decision (Begin), starts live play
// (Play) and passes the player's swipes to the waiting decision node.
//
// The silent run triggers the current stage's cursor until it rests on a
// decision node, leaves no cursor, or a pass leaves the cursor where it was
// (a node that parks in silent runs: live play starts there), with a bound
// of kMaxPasses. It also stops when a pass ends the story's flow (a jump
// with a promise, a challenge, a stage switched at the end of a flow): the
// situation being prepared then has nothing to play (flowEnded), and the
// story goes on from its new place when it is dealt again.
//
// The save record (type "story"): "deck", "name", "currentStage",
// "currentCharacter", "completed", "storyEvaluator", "stages" [{"id",
// "graph"}], "weight", "timesPlayed", "randomChars" [{"idx", "char"}].
// A saved stage that no longer exists is skipped with a warning; a saved
// current stage that no longer exists falls back to the first stage.

#include <memory>

#include "foundation/IGameCard.h"

class StoryPerson;

namespace Yarrik {
class IYarrikContext;
class Story;
}  // namespace Yarrik

namespace Vaskor {

class Game;

class StoryCard : public Imbrel::Cards::IGameCard {
public:
    static constexpr int kMaxPasses = 10000;

    // The host given to Initialize.
    Yarrik::IYarrikContext* context = nullptr;
    std::shared_ptr<Yarrik::Story> story;
    // The draw weight of the card's situation.
    int weight = 0;
    // How many times a situation of this card has been played.
    int timesPlayed = 0;
    // Whether the last silent run ended the story's flow.
    bool flowEnded = false;

    // Stores both; the weight becomes the story's. With a story: the story
    // is initialised and every random cast role gets a villager.
    void Initialize(Yarrik::IYarrikContext* host, std::shared_ptr<Yarrik::Story> wrapped);
    // The story's current character; null without one.
    std::shared_ptr<StoryPerson> character() const;

    // Sets the constant "timesPlayed" in the story's expression context.
    void AttachPlayCount() const;
    // The silent run. It counts a start of the current stage, unless the
    // run only takes up again a start a save already counted.
    enum class Start { New, Resumed };
    virtual void Begin(Start start = Start::New);
    // Triggers the current stage's cursor live.
    virtual void Play();
    // Passes the swipe to the cursor, which must be a decision node.
    virtual void OnPlayerDecision(bool right);
    // New priest: a soft reset of the story.
    virtual void Reset();

    Engine::Json ToJSON() const override;
    // The host is not restored: the card factory initialises the card with
    // the game first.
    void FromJSON(const Engine::Json& root) override;

    // A new card initialised with the game over the story (null for a card
    // to be loaded).
    static std::shared_ptr<StoryCard> Create(Game* game, std::shared_ptr<Yarrik::Story> story);
};

}  // namespace Vaskor
