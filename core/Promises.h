#pragma once
// The dealer's list of promised situations, in the order added. The dealer
// ages it on the clock's events and takes the due ones (all but end-of-day
// promises) into its bucket before each deal; the end-of-day handler takes
// the due end-of-day promises one at a time.
//
// JSON: {"list": [each promise's JSON, in list order]}. Reading replaces
// the list; an element that cannot be read is skipped with a warning
// "[PromisedCards] Could not load promise. " and the reason.

#include <vector>

#include "core/IPromise.h"
#include "engine/Json.h"

namespace Vaskor {

class Promises {
public:
    explicit Promises(Game* game = nullptr) : game(game) {}

    Game* game;
    std::vector<PromisePtr> promises;

    // Appends; a null promise or one without a situation is refused with a
    // warning.
    void AddPromise(PromisePtr promise);
    // Every due promise that is not an end-of-day one, in list order,
    // removed from the list.
    std::vector<PromisePtr> Check();
    // The first due end-of-day promise, removed from the list; null when none.
    PromisePtr GetEndOfDayPromise();
    bool HasEndOfDayPromise() const;
    // One day less for every Day and DayEnd promise.
    void OnAdvanceDay();
    // One season less for every Season promise.
    void OnAdvanceSeason();

    Engine::Json ToJSON() const;
    void FromJSON(const Engine::Json& node);
};

}  // namespace Vaskor
