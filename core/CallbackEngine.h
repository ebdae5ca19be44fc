#pragma once
// Serves the story's callback cards: a blocked line that waits for the
// player to do something in the tutorial. Each known callback id names a
// wait that runs as a routine on the game root and, once the player has done
// it, calls the card's continuation (which goes on with the story). The
// routines are not cancelled; they run until they fulfil their card.
//
// Known ids: "balanceTutorial" (tap a category, then close its help),
// "balanceTutorial2" (swap the gauge view), "clockTutorial" (open the pause
// menu from the clock, then resume).

#include <functional>
#include <string_view>

#include "core/TutorialViews.h"
#include "core/Tutorials.h"
#include "engine/Routine.h"

namespace Vaskor {

class Game;

class CallbackEngine {
public:
    using Fulfil = std::function<void()>;

    explicit CallbackEngine(Game* game) : game(game) {}

    // Starts the wait named by the id on the game root, which calls fulfil
    // when done; false (nothing started) for an empty or unknown id.
    bool DoCall(std::string_view callbackID, Fulfil fulfil);

    // step 1: the category help; step 2: the gauge view swap; any other step
    // fulfils at once.
    Engine::Routine WaitBalanceTutorial(Fulfil fulfil, int step);
    Engine::Routine WaitTimeTutorial(Fulfil fulfil);

    Game* game;
    TutorialViews views;

private:
    void Spawn(TutorialPointer pointer) const;
    void Remove(TutorialPointer pointer) const;
    // Whether the tutorial step is done; without the tutorials manager there
    // is nothing to wait for.
    bool IsPlayed(Tutorials::Step step) const;
};

}  // namespace Vaskor
