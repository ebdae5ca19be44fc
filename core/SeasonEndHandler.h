#pragma once
// The situation handler that holds the confessionary while a season
// closes: it plays what is still promised for the end of the day, clears
// the confessionary and hands it back to the day loop.

#include "core/ISituationHandler.h"
#include "engine/Routine.h"

namespace Vaskor {

class SeasonEndHandler : public ISituationHandler {
public:
    // Keeps the game and binds this handler.
    void Initialize(Game* game) override;

    Engine::Routine Run();
};

}  // namespace Vaskor
