#pragma once
// A situation the game has promised to bring back later: after some days,
// at the end of a day, after some seasons, when the purse reaches a
// threshold, when a category meter crosses a value, or when the player has
// run out of potions. Stories author promises in their graphs, the special
// cards and the dealer's new-game scripting make them; the dealer holds
// them (Promises) and moves the due ones into its bucket.
//
// The promised situation is a shared reference: a clone shares it with its
// original, and a due promise enters the bucket as that very reference.
//
// JSON, keys in order: "type" (int), "situation" (the reference's JSON),
// "promisedWeight" (int), then the kind's own keys (PromiseKinds.h).
// Reading leaves a missing key at its default.

#include <memory>

#include "core/SituationID.h"
#include "engine/Json.h"

namespace Vaskor {

class Game;

// A situation reference held by the dealer's bucket and by promises;
// compared by identity.
using SituationRef = std::shared_ptr<SituationID>;

class IPromise;
using PromisePtr = std::shared_ptr<IPromise>;

class IPromise {
public:
    enum class Type : int { None = 0, Day = 1, DayEnd = 2, Season = 3, Gold = 4, NoPotion = 5, DeadlySinValue = 6 };

    explicit IPromise(Type type) : type(type) {}
    virtual ~IPromise() = default;

    Type type;
    // What is promised; null only in a promise not filled in yet.
    SituationRef situation;
    // The bucket weight it enters with; -1: the situation's base weight.
    int promisedWeight = -1;

    // Whether the promise is due in this game.
    virtual bool Check(const Game* game) const = 0;
    // The same kind with the same fields and the same situation reference.
    virtual PromisePtr Clone() const = 0;
    virtual Engine::Json ToJSON() const;
    // Reads "situation" and "promisedWeight" (the type is the object's own).
    virtual void FromJSON(const Engine::Json& node);

    // A new promise of the kind; null for None and any other value.
    static PromisePtr Spawn(Type type);
    // Spawn of the node's "type", then its FromJSON. Throws
    // std::runtime_error naming the problem when the type is unknown or the
    // node holds no situation.
    static PromisePtr ParseJSON(const Engine::Json& node);
    // "DayPromise", "DayEndPromise", ...; "None" for anything else.
    static const char* TypeName(Type type);
};

}  // namespace Vaskor
