#pragma once
// The game clock and calendar: the day within the season, the seasons of
// the living priest, the hour of the working day (9:00 to 14:00), and the
// broadcast of the clock's game events to its subscribers (in subscription
// order). It also holds the living priest's history entry.
//
// This is the calendar core the rules need: raising events, the night
// between two days, season kinds and the end of a life. The per-frame
// advance, resuming a loaded game and the "time" save section are added
// with the day loop.

#include <array>
#include <optional>
#include <string_view>

#include "core/GameHistory.h"
#include "engine/Event.h"

namespace Vaskor {

class GameTime {
public:
    enum class Event : int {
        StartNewGame = 0,
        OnSeasonWillStart = 1,
        StartWork = 2,
        EndWork = 3,
        OnWorkEndMenuShown = 4,
        OnDayWillEnd = 5,
        OnDayEnded = 6,
        OnSeasonWillEnd = 7,
        EnterTavern = 8,
        EnterFinances = 9,
        Count = 10,
    };

    enum class Season : int { Spring = 0, Summer = 1, Autumn = 2, Winter = 3, Any = 4 };

    using OnGameEvent = Engine::Event<Event>;

    // Hour at which work starts.
    static constexpr float confessionStart = 9;

    // Calls every subscriber with the event (nothing when there are none).
    void Raise(Event event);

    // The night between two days: pause, 9:00 with every event flag cleared,
    // then OnDayWillEnd, the day number grows, OnDayEnded.
    void AdvanceDay();

    // Closes the living priest's life with the ending: pause, finish his
    // entry and append it to the history; warns when no priest is alive.
    void OnPriesthoodEnd(std::string_view endingID);

    void SetPaused(bool paused) { isPaused = paused; }

    // The global season: the living priest's first season plus `season`;
    // -1 with a warning when no priest is alive.
    int GetCurrentSeason() const;
    // Global seasons 0 and 1 are Spring, then Summer, Autumn, Winter, Spring...
    Season GetSeasonType() const;
    // "Spring", "Summer", "Fall", "Winter", "Any"; anything else warns and gives Any.
    static Season GetSeasonFromString(std::string_view text);

    OnGameEvent onGameEvent;
    // Whether the clock has raised the event since the day started.
    std::array<bool, static_cast<int>(Event::Count)> eventTriggered{};

    int day = 1;          // day within the season, from 1
    int hours = 9;        // 0 to 23
    int minutes = 0;      // 0 to 59
    float accum = 540;    // game minutes since midnight
    int season = 0;       // seasons completed by the living priest
    bool isPaused = true;

    GameHistory history;
    // The living priest; empty when no priest is alive.
    std::optional<GameHistory::Entry> currentTry;

private:
    void SetToStartOfWork();
};

}  // namespace Vaskor
