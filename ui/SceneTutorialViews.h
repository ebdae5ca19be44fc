#pragma once
// What the tutorial's waits see of the play scene: the pointing hand over
// the top bar (one open at a time; removing a kind that is not the open one
// leaves it), the category help and the pause screen being open, and the
// gauge row's swap between icons and letters.

#include "core/TutorialViews.h"

namespace Vaskor {

class Game;

TutorialViews MakeSceneTutorialViews(Game& game);

}  // namespace Vaskor
