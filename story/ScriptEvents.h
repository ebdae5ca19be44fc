#pragma once
// What script nodes raise to the host: a named game action (StringEvent), a
// deferred game event to schedule (GameEventEvent) and a clock pause
// (TimeEvent).

#include <functional>
#include <string>
#include <utility>

#include "core/GameEventInterrupt.h"
#include "core/LoopInterruptPoint.h"
#include "story/IYarrikEvent.h"

namespace ScriptNodes {

// The name of a game action the host knows.
class StringEvent : public Yarrik::IYarrikEvent {
public:
    explicit StringEvent(std::string eventID) : eventID(std::move(eventID)) {}
    std::string eventID;
};

// A game event for the day loop's interrupts, at its loop point. The host
// calls callback (which continues the story after the node) once the event
// is queued, and also after an event played at once that does not end the
// day or the life; it never calls it for an EndDay or EndGame event.
class GameEventEvent : public Yarrik::IYarrikEvent {
public:
    GameEventEvent(Vaskor::GameEventInterrupt interrupt, Vaskor::LoopInterruptPoint iPoint,
                   std::function<void()> callback)
        : interrupt(std::move(interrupt)), iPoint(iPoint), callback(std::move(callback)) {}
    Vaskor::GameEventInterrupt interrupt;
    Vaskor::LoopInterruptPoint iPoint;
    std::function<void()> callback;
};

// Pause (true) or resume (false) the clock.
class TimeEvent : public Yarrik::IYarrikEvent {
public:
    explicit TimeEvent(bool paused) : paused(paused) {}
    bool paused;
};

}  // namespace ScriptNodes
