/*
 * Runs a season's closing sequence as a coroutine, moving on only when each wait is over, and
 * works without a game by skipping the steps that need one.
 */
#include "core/SeasonEndHandler.h"

#include "core/DayEndPromiseHandler.h"
#include "core/Game.h"
#include "core/GameLoop.h"
#include "core/IConfessionary.h"
#include "core/SituationDealer.h"

namespace Vaskor {

void SeasonEndHandler::Initialize(Game* g) {
    ISituationHandler::Initialize(g);
    Bind();
}

Engine::Routine SeasonEndHandler::Run() {
    if (game && game->situations && game->situations->promises().HasEndOfDayPromise()) {
        DayEndPromiseHandler promised;
        promised.Initialize(game);
        co_await promised.Flush();
    }
    // Binds again because the promised situations were played under a handler of their own.
    Bind();
    IConfessionary* confessionary = game ? game->confessionary : nullptr;
    if (confessionary && confessionary->current()) co_await confessionary->RemovePersonAsync();
    co_await Engine::WaitSeconds(0.33f);
    if (game && game->loop) game->loop->Bind();
}

}  // namespace Vaskor
