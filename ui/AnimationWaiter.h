#pragma once
// Lets a person change wait until the animations it must not cut short
// have finished: the coins in flight to or from the purse and the category
// cap lines' result animations.
//
// Run starts one waiting routine per kind of animation on the game root
// (so a reset of the game stops them with everything else) and ends in the
// first frame in which no wait is pending, its own or an overlapping Run's.
// Without a game root the waits run inside Run itself.
//
// The count of pending waits is kept right even when a wait is stopped
// before its end (its host stopped or destroyed), so a stopped wait never
// blocks later changes.

#include "engine/Routine.h"

namespace Vaskor {

class AnimationWaiter {
public:
    AnimationWaiter() = delete;

    static Engine::Routine Run();
    // Counts the wait as pending while `op` runs.
    static Engine::Routine RunOp(Engine::Routine op);

    // The waits in progress.
    static int PendingOperations() { return pending_; }

private:
    static inline int pending_ = 0;
};

}  // namespace Vaskor
