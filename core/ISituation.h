#pragma once
// One visit to the confessional: a person enters, shows a card, the player
// swipes, and the answer changes the game. The day loop and the
// confessionary work with situations through this base; the dealer builds
// them again from their saved reference (SituationID).
//
// A situation that cannot show a card (no person, no deed, a challenge that
// is over) says so through IsPlayable, so the dealer can discard it.

#include <memory>
#include <optional>
#include <string>

#include "rules/IPerson.h"

namespace Vaskor {

class Game;
struct SituationID;

class ISituation {
public:
    // Deed exists only inside the dealer's bucket: drawing it makes a Random
    // or Character situation.
    enum class Type : int { Random = 0, Scripted = 1, Story = 2, Challenge = 3, Character = 4, Deed = 5 };
    enum class Result : int { Pending = 0, Forgiven = 1, Punished = 2, Story = 3, SpecialEvent = 4 };

    explicit ISituation(Type type) : type(type) {}
    virtual ~ISituation() = default;

    Game* game = nullptr;
    // A story situation prepared in advance.
    bool prewarmed = false;
    Type type;
    Result result = Result::Pending;

    // The person's reference id (or the story's name); none when absent.
    virtual std::optional<std::string> GetID() const = 0;
    virtual void Play() = 0;
    virtual std::shared_ptr<IPerson> GetPerson() const = 0;
    // right: forgive; left: punish.
    virtual void OnPlayerDecision(bool right) = 0;
    virtual SituationID AsSituationID() const = 0;
    virtual void FromSituationID(const SituationID& sRef) = 0;
    // The person's voice line for the card.
    virtual IPerson::AudioClip GetMumble() const = 0;
    // Whether the situation has what it needs to show its card.
    virtual bool IsPlayable() const { return true; }

    void Initialize(Game* g) { game = g; }

    // The ordinary confessions: Random, Challenge, Character and Deed.
    static bool IsGenericSituation(Type type) {
        return type == Type::Random || type == Type::Challenge || type == Type::Character || type == Type::Deed;
    }
};

using SituationPtr = std::shared_ptr<ISituation>;

}  // namespace Vaskor
