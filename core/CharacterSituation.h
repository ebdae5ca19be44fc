#pragma once
// A story character confesses one sin of its own pool, outside any story.
//
// The reference names the character ("id", drawn from the confession
// pool's story-character deck when empty) and the sin ("payload" sin:<id>,
// the character's next sin when empty). FromSituationID raises
// std::runtime_error when there is no character or no sin. The situation
// ends in its own OnPlayerDecision, which books the sin's gold like a
// villager's confession and reports itself resolved.

#include <memory>
#include <optional>
#include <string>

#include "core/ISituation.h"

class StoryPerson;

namespace Vaskor {

class Sin;

class CharacterSituation : public ISituation {
public:
    CharacterSituation() : ISituation(Type::Character) {}

    std::shared_ptr<StoryPerson> person;
    std::shared_ptr<Sin> deed;

    std::optional<std::string> GetID() const override;
    void Play() override;
    std::shared_ptr<IPerson> GetPerson() const override;
    void OnPlayerDecision(bool right) override;
    SituationID AsSituationID() const override;
    void FromSituationID(const SituationID& sRef) override;
    IPerson::AudioClip GetMumble() const override;
    bool IsPlayable() const override { return person && deed; }
};

}  // namespace Vaskor
