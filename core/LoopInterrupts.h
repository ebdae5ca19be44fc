#pragma once
// The day loop's queue of deferred game events, one list per loop point.
//
// A point's list is created on its first use and never removed; the points
// keep the order of their first use, in memory and in the save. Scheduling
// an EndDay or EndGame event, or any event at Now, plays it at once on the
// root; everything else waits in its point's list until that point is
// flushed, and the scheduler's callback is called as soon as it is queued.
// An event played at once at Now that ends neither the day nor the life
// calls the callback after it has played (an EndDay or EndGame event, or one
// that triggers an ending, never does), so a story waiting on it goes on.
//
// Playing an event (PlayEvent), by kind: a letter, a popup, the burning on
// the stake, an improvement whose deck announces itself and the confession
// challenge's banner are opened through the root's presentation and waited
// for; EndDay opens the day-ending popup, which ends work and, once closed,
// starts the end of the day unless the season is over (without the popup
// the same happens around an information popup); EndGame ends the life;
// ParishUpgrade closes the season's confessions and puts the deck among the
// pending growths. Afterwards
// an event that triggers an ending ends the life with its ending and waits
// without end, so that nothing after it runs until the reset stops it.
//
// `player`, when installed, plays each event in place of the above (for
// tests and tools that record what would be shown); the ending that follows
// an event still applies. Without a root an event that would play at once
// is played by the player alone, or logged and dropped.
//
// Saved form: {"routines": [{"point": int, "routines": [{"type": "event",
// "object": the event's text form}, ...]}, ...]}.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/GameEventInterrupt.h"
#include "core/LoopInterruptPoint.h"
#include "engine/Json.h"
#include "engine/Routine.h"

namespace Vaskor {

class Game;

class LoopInterrupts {
public:
    using Point = LoopInterruptPoint;
    static constexpr int kPointCount = 5;

    using Callback = std::function<void()>;
    using Player = std::function<void(const GameEventInterrupt&)>;

    explicit LoopInterrupts(Game* game);

    // Queues the event at the point and then calls the callback (which may be
    // empty), or plays it at once (see above).
    void Schedule(const GameEventInterrupt& gei, Point point, const Callback& callback = {});
    // Plays the point's queue in order, then calls the callback (which may be
    // empty). A point never used calls it at once. Events queued at the point
    // while it plays wait for its next flush.
    Engine::Routine Flush(Point point, Callback callback = {});
    // Plays one event.
    Engine::Routine PlayEvent(GameEventInterrupt gei);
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
    Engine::Routine PlayAtOnce(GameEventInterrupt gei, Callback after);
    Engine::Routine PlayKind(const GameEventInterrupt& gei);
    void UpgradeParish(const std::string& deckName);

    std::vector<std::pair<Point, std::vector<GameEventInterrupt>>> events_;
};

}  // namespace Vaskor
