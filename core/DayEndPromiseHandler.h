#pragma once
// The situation handler that plays the situations promised for the end of
// the day, one after another, each with its own person, and then hands the
// confessionary back to the day loop. A promise whose situation cannot be
// made is dropped with a warning.

#include <memory>

#include "core/ISituationHandler.h"
#include "engine/Routine.h"

namespace Vaskor {

class DayEndPromiseHandler : public ISituationHandler {
public:
    // Keeps the game and binds this handler.
    void Initialize(Game* game) override;

    // Plays every due end-of-day promise, then binds the root's day loop.
    Engine::Routine Flush();
    // Brings the situation's person in and ends when it has been resolved.
    Engine::Routine DoSituation(std::shared_ptr<ISituation> situation);
};

}  // namespace Vaskor
