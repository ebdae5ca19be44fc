#pragma once
// The screens of the end of a day and of a season, as the end-of-day and
// end-of-season routines see them: the wait for the gauges, the end-of-day
// menu with its night, and the season-end pages.
//
// The running game gives the routines the real ones (DayEndRoutines'
// constructor); headless runs and tests keep this default, which waits for
// no gauge, shows no page, and does for the menu what the menu and its night
// do to the game: it records the menu as shown on the clock (the root saves
// on it) and plays the interrupts scheduled before the night.

#include <memory>

#include "engine/Routine.h"

namespace Vaskor {

class Game;
class GameDeckDefinition;

class DayEndScreens {
public:
    virtual ~DayEndScreens() = default;

    // Ends when the top bar's gauges have shown their last changes.
    virtual Engine::Routine WaitForGauges(Game& /*game*/) { return {}; }
    // The end-of-day menu, from which the village pages open and the night
    // passes; ends when the menu is gone. `doEnterAnim`: it fades in (not
    // when a saved game resumes at the menu). The menu records itself as
    // shown (GameTime::OnDayEndedShown) and its night plays the interrupts
    // of BeforeNightPassing.
    virtual Engine::Routine ShowDayEndMenu(Game& game, bool doEnterAnim);
    // The season-end pages, the parish-growth page of `upgrade` first when
    // it is set; ends when they are gone. `doInitialAnim`: the first page
    // fades in (not when a saved game resumes at the pages). The growth is
    // still pending while they show; the routine takes it off afterwards.
    virtual Engine::Routine ShowSeasonEnd(Game& /*game*/, std::shared_ptr<GameDeckDefinition> /*upgrade*/,
                                          bool /*doInitialAnim*/) {
        return {};
    }
};

}  // namespace Vaskor
