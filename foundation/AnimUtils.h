#pragma once
// Routines over animators.

#include <string>

#include "engine/Routine.h"

namespace Engine {
class Animator;
}

namespace Imbrel {

class AnimUtils {
public:
    // Plays the animator's state from its start and waits for the length the
    // animator then reports for its current state. Without such a state it
    // logs "[AnimUtils] Cannot find animation: " + name and ends at once.
    // The animator must exist when the routine starts; it is not touched
    // after that.
    static Engine::Routine WaitForAnim(Engine::Animator& animator, std::string name);
};

}  // namespace Imbrel
