#include "core/DayEndRoutines.h"

#include "core/DayEndPromiseHandler.h"
#include "core/Game.h"
#include "core/GameLoop.h"
#include "core/GameTime.h"
#include "core/IConfessionary.h"
#include "core/LoopInterrupts.h"
#include "core/SaveManager.h"
#include "core/SeasonEndHandler.h"
#include "core/SituationDealer.h"
#include "engine/Log.h"
#include "rules/Family.h"

namespace Vaskor {
namespace {

// Holds a running flag set for as long as it lives, however the run ends.
class RunningFlag {
public:
    explicit RunningFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~RunningFlag() { flag_ = false; }
    RunningFlag(const RunningFlag&) = delete;
    RunningFlag& operator=(const RunningFlag&) = delete;

private:
    bool& flag_;
};

bool PriestAlive(const Game& game) { return game.time && game.time->currentTry.has_value(); }

bool HasEndOfDayPromise(const Game& game) {
    return game.situations && game.situations->promises().HasEndOfDayPromise();
}

Engine::Routine SendPersonAway(Game& game) {
    IConfessionary* confessionary = game.confessionary;
    if (confessionary && confessionary->current()) co_await confessionary->RemovePersonAsync();
}

// The clock restarts for the next morning, the upkeep charged first.
void StartNextMorning(Game& game) {
    if (game.family) game.family->ChargeUpkeep();
    game.time->SetPaused(false);
}

}  // namespace

Engine::Routine DayEndRoutines::EndDay(Game& game) {
    if (dayEndRunning_) {
        Engine::Log::Warning("[EndDayRoutine] Was marked as already running...");
        co_return;
    }
    RunningFlag running(dayEndRunning_);
    if (game.situations) game.situations->situationBuffer().Replenish();
    SaveManager::Save(game);
    co_await SendPersonAway(game);
    if (HasEndOfDayPromise(game)) co_await PlayEndOfDayPromises(game);
    co_await EndDayFromMenu(game);
}

Engine::Routine DayEndRoutines::EndDayFromMenu(Game& game) {
    if (!game.time) co_return;
    // The end-of-day menu is filled here once it exists; the root saves on it.
    game.time->OnDayEndedShown();
    if (game.family) co_await game.family->Advance();
    if (!PriestAlive(game)) co_return;
    if (game.loop) co_await game.loop->FlushInterrupts(LoopInterrupts::Point::BeforeDayStart);
    if (!PriestAlive(game)) co_return;
    game.time->AdvanceDay();
    if (!PriestAlive(game)) co_return;
    StartNextMorning(game);
}

Engine::Routine DayEndRoutines::PlayEndOfDayPromises(Game& game) {
    DayEndPromiseHandler handler;
    handler.Initialize(&game);
    co_await handler.Flush();
    co_await SendPersonAway(game);
}

Engine::Routine DayEndRoutines::EndSeason(Game& game) {
    if (seasonEndRunning_) {
        Engine::Log::Warning("[EndSeasonRoutine] Was marked as already running...");
        co_return;
    }
    RunningFlag running(seasonEndRunning_);
    co_await SendPersonAway(game);
    if (game.situations && !game.situations->situationBuffer().queue.empty()) {
        Engine::Log::Warning("[EndSeasonRoutine] This buffer should be empty... otherwise, how can the season end?");
    }
    {
        SeasonEndHandler handler;
        handler.Initialize(&game);
        co_await handler.Run();
    }
    SaveManager::Save(game);
    co_await EndSeasonFromScreens(game);
}

Engine::Routine DayEndRoutines::EndSeasonFromScreens(Game& game) {
    if (!game.time) co_return;
    game.time->AdvanceSeason();
    if (PriestAlive(game)) StartNextMorning(game);
}

void DayEndRoutines::ClearRunning() {
    dayEndRunning_ = false;
    seasonEndRunning_ = false;
}

}  // namespace Vaskor
