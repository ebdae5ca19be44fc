/*
 * Stands in for the end-of-day menu headless: the clock is told first, then the interrupts due
 * before the night are awaited.
 */
#include "core/DayEndScreens.h"

#include "core/Game.h"
#include "core/GameLoop.h"
#include "core/GameTime.h"
#include "core/LoopInterrupts.h"

namespace Vaskor {

Engine::Routine DayEndScreens::ShowDayEndMenu(Game& game, bool /*doEnterAnim*/) {
    if (game.time) game.time->OnDayEndedShown();
    if (game.loop) co_await game.loop->FlushInterrupts(LoopInterrupts::Point::BeforeNightPassing);
}

}  // namespace Vaskor
