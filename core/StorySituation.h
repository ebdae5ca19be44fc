#pragma once
// The situation that plays a story card in the confessionary. The dealer
// makes it from a reference of type Story (FromSituationID), pre-warms it
// once per deal (binds the story to the game and runs the silent run) and
// plays it; swipes go to the card's waiting decision node. It ends when the
// story reports the end of its flow.
//
// FromSituationID throws std::runtime_error when the card cannot be found
// or cannot be played; a payload names the stage to play and is refused,
// leaving the story's stage as it was, when the story has no such stage.

#include <memory>
#include <optional>
#include <string>

#include "core/ISituation.h"
#include "core/SituationID.h"
#include "story/StoryCard.h"

namespace Vaskor {

class StorySituation : public ISituation {
public:
    StorySituation();

    std::shared_ptr<StoryCard> story;

    using ISituation::Initialize;
    // Result SpecialEvent for a special-event story, else Story. The cast's
    // empty roles are filled (FillRoles).
    void Initialize(Game* game, std::shared_ptr<StoryCard> card);
    // Binds the story to the game and runs the silent run (Resumed: the
    // situation is rebuilt from a save that already counted its start).
    void PreWarm(StoryCard::Start start = StoryCard::Start::New);
    // Keeps the card and marks the situation pre-warmed without running.
    void PreWarm(std::shared_ptr<StoryCard> card);
    // Whether the current stage has a cursor.
    bool CanBePlayed() const;

    std::optional<std::string> GetID() const override;
    void Play() override;
    std::shared_ptr<IPerson> GetPerson() const override;
    void OnPlayerDecision(bool right) override;
    SituationID AsSituationID() const override;
    void FromSituationID(const SituationID& sRef) override;
    IPerson::AudioClip GetMumble() const override;
    // After the pre-warm: the stage has a cursor and the silent run did not
    // end the story's flow.
    bool IsPlayable() const override;

private:
    void SetResult();
    // Fills the cast for play: a role that names a story character gets it
    // from the game's registry, a villager role without its villager yet is
    // given one of the pool's.
    void FillRoles() const;
};

}  // namespace Vaskor
