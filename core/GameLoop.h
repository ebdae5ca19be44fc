#pragma once
// The day loop: the situation handler of ordinary play. On StartWork it
// binds itself and deals; each dealt situation's person is brought into the
// confessionary, and the situation plays when the person has entered. After
// each resolved situation exactly one thing follows: the end of the life (a
// meter crossed its limit), the end of the season (the season's confession
// pool is exhausted), the end of the day (the clock stands at the end of
// work), or the next situation, after which the game is saved.
//
// EndGame closes the priest's life. An ending the endings table
// (Game::endings) knows opens the ending screen (IEndingScreens); one it
// does not know warns and goes straight to what follows the screen (reset,
// save, title screen) on the next frame, so the game is never left paused
// with nothing to close it. Without an ending screen (EndingScreensHost
// empty) only the life closes.
// A second EndGame once no priest is alive does nothing.
//
// Saved form (the "loop" section): {"interrupts": the queue's object}.

#include <functional>
#include <string>
#include <string_view>

#include "core/GameTime.h"
#include "core/ISituationHandler.h"
#include "core/LoopInterrupts.h"
#include "engine/Json.h"
#include "engine/Routine.h"

class DeadlySinCategory;

namespace Vaskor {

class Game;

class GameLoop : public ISituationHandler {
public:
    // Keeps the game and starts a new, empty interrupt queue; does not bind.
    void Initialize(Game* game) override;

    // The loop's reaction to the clock's events (the root forwards them):
    // OnSeasonWillStart refills the season's confession pool, StartWork
    // binds and deals, EndWork pauses the clock.
    void OnTimeEvent(GameTime::Event event);
    // Deals the next situation and brings its person in. When the dealer
    // has none, the season or the day ends in its place (with a warning).
    void NextSituation();
    // The ending check, then HandleSituationResolved on the root.
    void OnSituationResolved(ISituation* situation) override;
    // What follows a resolved situation that did not end the life.
    Engine::Routine HandleSituationResolved();
    // Plays the interrupts queued at the point; nothing when none are.
    Engine::Routine FlushInterrupts(LoopInterrupts::Point point);

    // Ends the priest's life with the ending id; `category` is the meter
    // that caused it, or null when no meter did.
    void EndGame(std::string_view endingID, DeadlySinCategory* category);

    Engine::Json ToJSON() const;
    // Replaces the interrupt queue's saved points.
    void FromJSON(const Engine::Json& node);

    // The deferred game events of this loop.
    LoopInterrupts interrupts{nullptr};

    // The last ending asked for, and how many lives this loop has ended.
    std::string lastEndingId;
    DeadlySinCategory* lastEndingCategory = nullptr;
    int endGameCount = 0;
};

}  // namespace Vaskor
