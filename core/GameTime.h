#pragma once
// The game clock and calendar: the hour of the working day (9:00 to 14:00
// by default), the day within the season, the seasons of the living
// priest, the play time, and the broadcast of the clock's game events to
// its subscribers (in subscription order). It holds the priest history and
// the living priest's entry, and resumes a loaded game where its save was
// taken. The save section is "time".
//
// Every frame the root calls Tick: while unpaused the clock advances by
// the engine's fixed time step (Engine::App's target frame time) times
// realTimeToGameTime / 60 game minutes, whatever the frame's real length,
// and raises StartWork on the first unpaused frame at 9:00 and EndWork on
// the frame after it reached the end of work, each at most once a day.
// At the end of work the clock stands still until something moves it.
//
// Promises: every event the clock raises itself is raised at most once
// between two day starts; a saved value that is out of range reads as a
// neutral one with a warning.

#include <array>
#include <optional>
#include <string_view>

#include "core/GameHistory.h"
#include "engine/Event.h"
#include "engine/Json.h"

namespace Vaskor {

class Game;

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
    static constexpr int kEventCount = static_cast<int>(Event::Count);

    enum class Season : int { Spring = 0, Summer = 1, Autumn = 2, Winter = 3, Any = 4 };

    using OnGameEvent = Engine::Event<Event>;

    // Game minutes per 60 units of the fixed time step (3.5 per unit).
    static constexpr float realTimeToGameTime = 210;
    // Hour at which work starts.
    static constexpr float confessionStart = 9;
    // Length of the work day in hours; saved with the clock, 5 for a new life.
    static inline float confessionHours = 5;
    // When on, every raised event is also logged.
    static inline bool debug = false;

    // The event's name ("StartWork"); "Count" for anything out of range.
    static const char* EventName(Event event);

    // Start-up: keeps the root; every event flag cleared, an empty history,
    // no priest, paused. Call before anything subscribes.
    void Initialize(Game* game);
    // Once per frame, from the root.
    void Tick();
    void SetPaused(bool paused) { isPaused = paused; }

    // Calls every subscriber with the event (nothing when there are none).
    void Raise(Event event);

    // A new life: paused, confessionHours 5, season 0, the season's first
    // morning, no priest alive.
    void Reset();
    // Reset, OnNewGame, then OnSeasonWillStart.
    void OnFirstRun();
    // A new priest from the history (GameHistory::CreateEntry); StartNewGame.
    void OnNewGame();
    // Paused, day 1, 9:00, every event flag cleared.
    void OnNewSeason();
    // 9:00 with every event flag cleared, unpaused; the day is unchanged.
    void RestartDay();

    // From the start of work to the end of work, both hours included.
    bool InWorkTime() const;
    // The clock stands at the end-of-work hour.
    bool IsAtEndOfWork() const;
    // Within work time only: the end-of-work hour, unpaused; EndWork follows
    // on the next frame.
    void JumpToEndOfWork();

    // The end-of-day menu is on screen: records and raises OnWorkEndMenuShown.
    void OnDayEndedShown();
    // The night between two days: pause, 9:00 with every event flag cleared,
    // then OnDayWillEnd, the day number grows, OnDayEnded.
    void AdvanceDay();
    // The season's pool is exhausted: records and raises OnSeasonWillEnd.
    void OnSeasonWillEnd();
    // The next season: season + 1, its first morning (paused), the tutorial
    // step FirstNewSeason completed, OnSeasonWillStart raised, the season's
    // play time back to 0.
    void AdvanceSeason();
    // Closes the living priest's life with the ending: pause, finish his
    // entry and append it to the history; warns when no priest is alive.
    void OnPriesthoodEnd(std::string_view endingID);
    // Sets the last event without raising anything.
    void OverrideLastEvent(Event event) { lastTriggeredEvent = event; }

    void OnEnterTavern() { Raise(Event::EnterTavern); }
    void OnEnterFinances() { Raise(Event::EnterFinances); }
    void UpdateSeasonEnd() { currentSeasonTime = 0; }
    void ExtendConfessions(int count) { confessionHours += static_cast<float>(count); }

    // The global season: the living priest's first season plus `season`;
    // -1 with a warning when no priest is alive.
    int GetCurrentSeason() const;
    // Global seasons 0 and 1 are Spring, then Summer, Autumn, Winter, Spring...
    Season GetSeasonType() const;
    // The kind of the season after this one (Spring after global season 0).
    Season GetNextSeasonType() const;
    // "Spring", "Summer", "Fall", "Winter", "Any"; anything else warns and gives Any.
    static Season GetSeasonFromString(std::string_view text);
    // The season's name as the player reads it: "Spring", "Summer", "Autumn", "Winter" ("Any").
    static const char* GetSeasonName(Season season);

    // The last step of a successful load: the title screen when no priest is
    // alive; otherwise, by the last event, the pause screen over a working
    // day (then the day loop deals), the end-of-day routine from its start
    // or from its menu, the end-of-season routine at its screens, or the
    // event raised again.
    void PostGameLoad();

    // The "time" section. FromJSON replaces the history and the living
    // priest; a flag list longer than the events (a newer build) keeps the
    // first ten with a warning.
    Engine::Json ToJSON() const;
    void FromJSON(const Engine::Json& node);

    OnGameEvent onGameEvent;
    // Whether the clock has raised the event since the day started.
    std::array<bool, kEventCount> eventTriggered{};
    // The last event recorded as reached; decides how a loaded game resumes.
    Event lastTriggeredEvent = Event::StartNewGame;

    int day = 1;          // day within the season, from 1
    int hours = 9;        // 0 to 23
    int minutes = 0;      // 0 to 59
    float accum = 540;    // game minutes since midnight
    int season = 0;       // seasons completed by the living priest
    bool isPaused = true;

    GameHistory history;
    // The living priest; empty when no priest is alive.
    std::optional<GameHistory::Entry> currentTry;

    float totalTimePlayed = 0;    // real seconds the game has run, over all priests
    float currentSeasonTime = 0;  // real seconds of the current season while a priest is alive

private:
    void SetToStartOfWork();
    // Records the event as reached and raises it.
    void Trigger(Event event);
    void ResumeAfterWork();

    Game* game_ = nullptr;
};

}  // namespace Vaskor
