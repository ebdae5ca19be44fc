#pragma once
// The routines that close a working day and a season, as the root and the
// clock start them (Game::dayEnd). The day loop starts the full runs when
// the last situation of a day or season has been resolved; a loaded game
// resumes the run where its save was taken (GameTime::PostGameLoad).
//
// Every routine returned here is started on the root, so Game::Reset stops
// it with the others; Reset then calls ClearRunning so that the next run is
// not refused as a second one.

#include "engine/Routine.h"

namespace Vaskor {

class Game;

class IDayEndRoutines {
public:
    virtual ~IDayEndRoutines() = default;

    // The whole end of day, from the bell to the next morning's clock.
    virtual Engine::Routine EndDay(Game& game) = 0;
    // The end of day from the end-of-day menu on (a save taken while it was shown).
    virtual Engine::Routine EndDayFromMenu(Game& game) = 0;
    // The whole end of season, from the last confession to the next season's first morning.
    virtual Engine::Routine EndSeason(Game& game) = 0;
    // The end of season from the season-end screens on (a save taken during them).
    virtual Engine::Routine EndSeasonFromScreens(Game& game) = 0;
    // Forgets any run under way (its routine was stopped from outside).
    virtual void ClearRunning() = 0;
};

}  // namespace Vaskor
