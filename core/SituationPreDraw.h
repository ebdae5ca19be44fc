#pragma once
// The dealer's pre-draw queue: up to five situations drawn ahead at the end
// of each day (the tavern shows them as whispers). The dealer hands out the
// head before drawing anew.
//
// JSON: {"buffer": [each queued situation's reference, head first]}.
// Reading replaces the queue; a reference that cannot be made into a
// situation is skipped with a warning.

#include <deque>

#include "core/ISituation.h"
#include "engine/Json.h"

namespace Vaskor {

class SituationDealer;

class SituationPreDraw {
public:
    static constexpr int queueCount = 5;

    explicit SituationPreDraw(SituationDealer* dealer) : dealer(dealer) {}

    SituationDealer* dealer;
    // Head first.
    std::deque<SituationPtr> queue;

    // Removes and returns the head; null when the queue is empty.
    SituationPtr GetNext();
    // Draws until five are queued, while the season's confession pool is
    // not completed. Stops early when the dealer has nothing to give.
    void Replenish();
    void Reset() { queue.clear(); }
    // The queued Random and Challenge situations.
    int GetRegularConfessionCount() const;

    Engine::Json ToJSON() const;
    void FromJSON(const Engine::Json& node);
};

}  // namespace Vaskor
