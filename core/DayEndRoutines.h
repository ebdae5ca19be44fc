#pragma once
// The close of a working day and of a season.
//
// End of day: the evening bell tolls and the routine waits until no modal
// window is open; the pre-draw queue is refilled to five and the game saved;
// the person is sent away (the confession card interrupted, the situation in
// play dropped); the day's promised situations play; the gauges settle; the
// end-of-day menu is shown until the player has gone to sleep; the family's
// night passes, the interrupts before the day start play, the day advances,
// the upkeep is charged and the clock restarts.
// End of season: the first pending parish growth becomes the season's
// upgrade (the end-of-season bell tolls only without one); the routine waits
// until no modal window is open, sends the person away, waits for the
// gauges, lets the season-end handler play what is still promised, saves,
// shows the season-end pages (the growth's page first), advances the season
// (its OnSeasonWillStart refills the confession pool), charges the upkeep
// and restarts the clock. The growth stays pending until its page has been
// shown, so a game saved before that shows it again when it resumes.
//
// Every step after something that may end the life (the menu and its night,
// the family's night, the interrupts, the day's and the season's advance)
// first checks that a priest is still alive and stops the run when none is.
//
// A run is refused with a warning while another of the same kind is under
// way; the flag is cleared however the run ends, stopped from outside too.
// Nothing here needs a screen: the screens come through DayEndScreens,
// whose default shows none.

#include <memory>

#include "core/DayEndScreens.h"
#include "core/IDayEndRoutines.h"

namespace Vaskor {

class DayEndRoutines : public IDayEndRoutines {
public:
    // Null screens: the headless default.
    explicit DayEndRoutines(std::unique_ptr<DayEndScreens> screens = nullptr);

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
    // From the end-of-day menu to the next morning.
    Engine::Routine MenuToMorning(Game& game, bool doEnterAnim);
    // From the season-end pages to the next season's first morning.
    Engine::Routine PagesToNextSeason(Game& game, bool doInitialAnim);

    std::unique_ptr<DayEndScreens> screens_;
    bool dayEndRunning_ = false;
    bool seasonEndRunning_ = false;
};

}  // namespace Vaskor
