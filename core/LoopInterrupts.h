#pragma once
// The day loop's queue of deferred game events, one list per loop point.
//
// A point's list is created on its first use and never removed; the points
// keep the order of their first use, in memory and in the save. Scheduling
// an EndDay or EndGame event, or any event at Now, plays it at once;
// everything else waits in its point's list until that point is flushed.
//
// Playing an event belongs to the screens and the day loop: whoever can play
// them installs `player`. Until one is installed, an event that would play at
// once is logged and dropped.
//
// Saved form: {"routines": [{"point": int, "routines": [{"type": "event",
// "object": the event's text form}, ...]}, ...]}.

#include <functional>
#include <utility>
#include <vector>

#include "core/GameEventInterrupt.h"
#include "engine/Json.h"

namespace Vaskor {

class Game;

class LoopInterrupts {
public:
    enum class Point {
        BeforeDayStart = 0,
        SituationEnd = 1,
        SeasonTransition = 2,
        Now = 3,
        BeforeNightPassing = 4,
    };
    static constexpr int kPointCount = 5;

    using Callback = std::function<void()>;
    using Player = std::function<void(const GameEventInterrupt&)>;

    explicit LoopInterrupts(Game* game);

    // Queues the event at the point and then calls the callback (which may be
    // empty); an event that plays at once never calls it.
    void Schedule(const GameEventInterrupt& gei, Point point, const Callback& callback = {});
    // Plays one event now, through the installed player.
    void PlayEvent(const GameEventInterrupt& gei);
    // Number of events waiting at the point; 0 for a point never used.
    int PeekRoutineCount(Point point) const;

    Engine::Json ToJSON() const;
    // Replaces the lists of the saved points; an entry of another kind, or a
    // point outside the known ones, is left out with a warning.
    void FromJSON(const Engine::Json& node);

    Game* game;
    Player player;

private:
    std::vector<GameEventInterrupt>& ListAt(Point point);

    std::vector<std::pair<Point, std::vector<GameEventInterrupt>>> events_;
};

}  // namespace Vaskor
