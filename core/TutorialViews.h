#pragma once
// What the tutorial waits of the callback engine and the story event handler
// need from the play scene: the tutorial pointers, whether the category help
// and the pause menu are open, and the gauge panel's swap between its
// thumbnail views. The screens install the real ones; headless, pointers
// show nothing, a view that is missing is not waited for, and the swap does
// nothing.

#include <functional>

#include "engine/Routine.h"

namespace Vaskor {

enum class TutorialPointer : int { ThumbClick = 0, BalanceSwap = 1, ClockClick = 2 };

struct TutorialViews {
    std::function<void(TutorialPointer)> spawnPointer;
    std::function<void(TutorialPointer)> removePointer;
    std::function<bool()> isCategoryHelpOpen;
    std::function<bool()> isPauseMenuOpen;
    // The gauge panel's swap, waiting for the gauges to settle first.
    std::function<Engine::Routine()> swapThumbViewWithWait;
};

}  // namespace Vaskor
