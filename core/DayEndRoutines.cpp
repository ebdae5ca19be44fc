/*
 * Runs the end of a day and the end of a season as coroutines, from the closing bell to the
 * restarted clock. Each has a full path, which waits for open modals, saves and clears the
 * confessional, and a shorter one that starts at the menu or pages; both paths of a kind meet in
 * MenuToMorning or PagesToNextSeason. Two flags refuse a second full run of the same kind. Since
 * the priesthood may end during a wait, it is checked again before time moves on.
 */
#include "core/DayEndRoutines.h"

#include <algorithm>
#include <utility>

#include "core/DayEndPromiseHandler.h"
#include "core/Game.h"
#include "core/GameDecks.h"
#include "core/GameLoop.h"
#include "core/GameTime.h"
#include "core/IConfessionCard.h"
#include "core/IConfessionary.h"
#include "core/ISituationHandler.h"
#include "core/LoopInterrupts.h"
#include "core/SaveManager.h"
#include "core/SeasonEndHandler.h"
#include "core/SituationDealer.h"
#include "engine/Log.h"
#include "foundation/UIModalStack.h"
#include "rules/Family.h"
#include "ui/Sounds.h"

namespace Vaskor {
namespace {

// Holds a running flag set for as long as it lives, however the run ends.
class RunningFlag {
public:
    // Keeps a reference, so the object that owns the flag must outlive the routine. The destructor
    // also runs when a suspended coroutine is destroyed.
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

void TollBell(const Game& game, Sounds::BellType bell) {
    if (game.sounds) game.sounds->PlayBellToll(bell);
}

// The growth the season-end pages show first: the first pending one.
DeckPtr SeasonUpgrade(const Game& game) {
    if (!game.decks || game.decks->pendingGrowths.empty()) return nullptr;
    return game.decks->pendingGrowths.front();
}

// Its page has been shown: the growth is no longer pending.
void TakeOffPending(Game& game, const DeckPtr& upgrade) {
    // Searches for the deck and does not simply remove the front, since the list may have changed
    // while the pages were up.
    if (!upgrade || !game.decks) return;
    std::vector<DeckPtr>& pending = game.decks->pendingGrowths;
    auto found = std::find(pending.begin(), pending.end(), upgrade);
    if (found != pending.end()) pending.erase(found);
}

// When someone is at the confessional: the confession card is interrupted,
// the bound handler's situation in play dropped (the person leaves
// unanswered, so no later save may offer it again), and the routine ends
// when the person has left. At once when nobody is there.
Engine::Routine SendPersonAway(Game& game) {
    IConfessionary* confessionary = game.confessionary;
    if (!confessionary || !confessionary->current()) co_return;
    if (IConfessionCard* card = ConfessionCardHost::Get()) card->Interrupt();
    if (game.situationHandler) game.situationHandler->active.reset();
    co_await confessionary->RemovePersonAsync();
}

}  // namespace

// A null argument is replaced by plain DayEndScreens, so the routines can use screens_ without a
// check.
DayEndRoutines::DayEndRoutines(std::unique_ptr<DayEndScreens> screens)
    : screens_(screens ? std::move(screens) : std::make_unique<DayEndScreens>()) {}

Engine::Routine DayEndRoutines::EndDay(Game& game) {
    if (dayEndRunning_) {
        Engine::Log::Warning("[EndDayRoutine] Was marked as already running...");
        co_return;
    }
    // Created only after the check: a refused second call must not clear the flag of the run in
    // progress.
    RunningFlag running(dayEndRunning_);
    TollBell(game, Sounds::BellType::EndDay);
    co_await Imbrel::UIModalStack::WaitUntilCleared();
    // Refilled before the save, so that the save sees the new buffer.
    if (game.situations) game.situations->situationBuffer().Replenish();
    SaveManager::Save(game);
    co_await SendPersonAway(game);
    if (HasEndOfDayPromise(game)) co_await PlayEndOfDayPromises(game);
    co_await screens_->WaitForGauges(game);
    co_await MenuToMorning(game, true);
}

// Enters at the menu without bell, save or promises, and without the entry animation.
Engine::Routine DayEndRoutines::EndDayFromMenu(Game& game) { return MenuToMorning(game, false); }

Engine::Routine DayEndRoutines::MenuToMorning(Game& game, bool doEnterAnim) {
    if (!game.time) co_return;
    co_await screens_->ShowDayEndMenu(game, doEnterAnim);
    // An ending may have come while the menu was up. The same test follows each later step, so a
    // finished priesthood gets no further day.
    if (!PriestAlive(game)) co_return;
    if (game.family) co_await game.family->Advance();
    if (!PriestAlive(game)) co_return;
    if (game.loop) co_await game.loop->FlushInterrupts(LoopInterrupts::Point::BeforeDayStart);
    if (!PriestAlive(game)) co_return;
    game.time->AdvanceDay();
    if (!PriestAlive(game)) co_return;
    if (game.family) game.family->ChargeUpkeep();
    // The upkeep charge may itself end the priesthood, so the clock is resumed only after one more
    // check.
    if (PriestAlive(game)) {
        game.time->SetPaused(false);
    } else {
        Engine::Log::Warning("[EndDayRoutine] I'm curious... how did this happen?");
    }
}

Engine::Routine DayEndRoutines::PlayEndOfDayPromises(Game& game) {
    // Lives in this coroutine's frame, so it stays valid across both waits below.
    DayEndPromiseHandler handler;
    handler.Initialize(&game);
    co_await handler.Flush();
    // Flush ends as soon as the last situation is resolved, when its person may still be at the
    // confessional.
    co_await SendPersonAway(game);
}

Engine::Routine DayEndRoutines::EndSeason(Game& game) {
    if (seasonEndRunning_) {
        Engine::Log::Warning("[EndSeasonRoutine] Was marked as already running...");
        co_return;
    }
    RunningFlag running(seasonEndRunning_);
    // The bell is tolled here only when no growth is pending for the pages.
    if (!SeasonUpgrade(game)) TollBell(game, Sounds::BellType::EndSeason);
    co_await Imbrel::UIModalStack::WaitUntilCleared();
    co_await SendPersonAway(game);
    co_await screens_->WaitForGauges(game);
    if (game.situations && !game.situations->situationBuffer().queue.empty()) {
        Engine::Log::Warning("[EndSeasonRoutine] This buffer should be empty... otherwise, how can the season end?");
    }
    {
        // The inner block destroys the handler before the game is saved.
        SeasonEndHandler handler;
        handler.Initialize(&game);
        co_await handler.Run();
    }
    SaveManager::Save(game);
    co_await PagesToNextSeason(game, true);
}

Engine::Routine DayEndRoutines::EndSeasonFromScreens(Game& game) { return PagesToNextSeason(game, false); }

Engine::Routine DayEndRoutines::PagesToNextSeason(Game& game, bool doInitialAnim) {
    if (!game.time) co_return;
    // Fixed before the pages open, so the growth taken off afterwards is the one that was shown.
    const DeckPtr upgrade = SeasonUpgrade(game);
    co_await screens_->ShowSeasonEnd(game, upgrade, doInitialAnim);
    // Done before the check below, so a growth whose page was shown leaves the list even if the
    // priesthood has ended.
    TakeOffPending(game, upgrade);
    // An ending while the pages were up: the season stays where it is.
    if (!PriestAlive(game)) co_return;
    game.time->AdvanceSeason();
    if (!PriestAlive(game)) co_return;
    if (game.family) game.family->ChargeUpkeep();
    game.time->SetPaused(false);
}

// Only lifts the two guards, so the next EndDay or EndSeason is accepted; it does not stop a
// routine that is still running.
void DayEndRoutines::ClearRunning() {
    dayEndRunning_ = false;
    seasonEndRunning_ = false;
}

}  // namespace Vaskor
