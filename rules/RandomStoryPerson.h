#pragma once
// A story role that a villager of the confession pool fills at run time:
// the first time its story starts (or its situation comes up) a villager
// that meets the requirements and is not already cast in the same story
// gives the role its record; the role stays assigned until Reset.
//
// Save form: {"id": the assigned villager's reference id}, or {} when
// unassigned (no "type": the story saves its cast itself).

#include <string>

#include "rules/PersonData.h"
#include "rules/StoryPerson.h"

namespace Yarrik {
class Story;
}

class RandomStoryPerson : public StoryPerson {
public:
    RandomStoryPerson();

    // Gender, wealth and profession the villager must have; Neutral, Any and
    // an empty profession mean no requirement.
    PersonData requirements;

    // Picks the villager uniformly among those that fit; none: a warning and
    // the role stays unassigned. Does nothing when already assigned or when
    // the game, its decks or the pool are missing.
    void Assign(const Yarrik::Story* parentStory);
    bool IsAssigned() const;

    // Unassigned: "MiscImages/RandomPerson".
    Sprite GetPortrait() const override;

    Engine::Json ToJSON() const override;
    // Takes the game from the context; an unknown villager warns and leaves
    // the role unassigned.
    void FromJSON(const Engine::Json& root) override;
    // As StoryPerson::Reset, then unassigned.
    void Reset() override;

    static constexpr const char* kUnassignedPortrait = "MiscImages/RandomPerson";
};
