#pragma once
// The day loop: deals situations during working hours and ends the
// priest's life when something calls for an ending.
//
// For now only the ending and the interrupt queue: EndGame closes the life
// on the clock and records which ending was asked for. Dealing situations,
// the follow-up of a resolved situation, the ending screen and playing the
// interrupts come with the rest of the day loop.

#include <string>
#include <string_view>

#include "core/LoopInterrupts.h"

class DeadlySinCategory;

namespace Vaskor {

class Game;

class GameLoop {
public:
    // Keeps the game and starts a new, empty interrupt queue.
    void Initialize(Game* game);

    // Ends the priest's life with the ending id; `category` is the meter
    // that caused it, or null when no meter did.
    void EndGame(std::string_view endingID, DeadlySinCategory* category);

    // The deferred game events of this loop.
    LoopInterrupts interrupts{nullptr};

    // The last ending asked for, and how many were asked for so far.
    std::string lastEndingId;
    DeadlySinCategory* lastEndingCategory = nullptr;
    int endGameCount = 0;

private:
    Game* game_ = nullptr;
};

}  // namespace Vaskor
