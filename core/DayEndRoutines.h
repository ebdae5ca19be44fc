#pragma once
// The close of a working day and of a season, without their screens: what
// a day needs to end and the next to begin, so that days and seasons run
// one after another headless.
//
// End of day: the pre-draw queue is refilled to five and the game saved,
// the person is sent away, the day's promised situations play, the
// end-of-day menu is recorded as shown (the root saves on it), the
// family's night passes, the interrupts before the day start play, the day
// advances, the upkeep is charged and the clock restarts.
// End of season: the person is sent away, the season-end handler plays
// what is still promised, the game is saved, the season advances (its
// OnSeasonWillStart refills the confession pool), the upkeep is charged and
// the clock restarts.
// Every step after something that may end the life first checks that a
// priest is still alive, and stops the run when none is.
//
// Left to the screens that come later: the bells, the wait for open
// popups and for the gauges, interrupting the confession card, the
// end-of-day menu with its village pages and night transition, parish
// growth and the season-end pages.
//
// A run is refused with a warning while another of the same kind is under
// way; the flag is cleared however the run ends, stopped from outside too.

#include "core/IDayEndRoutines.h"

namespace Vaskor {

class DayEndRoutines : public IDayEndRoutines {
public:
    Engine::Routine EndDay(Game& game) override;
    Engine::Routine EndDayFromMenu(Game& game) override;
    Engine::Routine EndSeason(Game& game) override;
    Engine::Routine EndSeasonFromScreens(Game& game) override;
    void ClearRunning() override;

    // Plays the due end-of-day promises and sends the last person away.
    static Engine::Routine PlayEndOfDayPromises(Game& game);

    bool IsDayEndRunning() const { return dayEndRunning_; }
    bool IsSeasonEndRunning() const { return seasonEndRunning_; }

private:
    bool dayEndRunning_ = false;
    bool seasonEndRunning_ = false;
};

}  // namespace Vaskor
