#include "core/GameLoop.h"

#include "core/Game.h"
#include "core/GameTime.h"

namespace Vaskor {

void GameLoop::Initialize(Game* game) {
    game_ = game;
    interrupts = LoopInterrupts(game);
}

void GameLoop::EndGame(std::string_view endingID, DeadlySinCategory* category) {
    if (game_ && game_->time) game_->time->OnPriesthoodEnd(endingID);
    lastEndingId = std::string(endingID);
    lastEndingCategory = category;
    ++endGameCount;
}

}  // namespace Vaskor
