/*
 * Carries play from one situation to the next. NextSituation takes a situation from the dealer and
 * passes its person to the confessionary; OnSituationResolved looks for an ending, and otherwise
 * starts the routine that plays queued interrupts and chooses what comes next, which may be
 * NextSituation again. The clock in game->time steers that choice: its currentTry tells whether a
 * priest lives, and its hour tells whether the day is over. Steps that must wait for frames or
 * screens run as routines started on the Game, so they outlast the call that asked for them.
 */
#include "core/GameLoop.h"

#include <memory>
#include <string>
#include <utility>

#include "core/Game.h"
#include "core/GameDecks.h"
#include "core/IConfessionary.h"
#include "core/IEndingScreens.h"
#include "core/SaveManager.h"
#include "core/SituationDealer.h"
#include "core/SituationWatcher.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "rules/ConfessionPool.h"
#include "rules/DeadlySins.h"
#include "rules/EndingManager.h"
#include "rules/Missions.h"
#include "rules/RandomStoryPerson.h"
#include "telemetry/Cheats.h"

namespace Vaskor {
namespace {

// A null game or a game without a clock counts as no living priest, so callers may ask before
// checking either pointer.
bool PriestAlive(const Game* game) { return game && game->time && game->time->currentTry.has_value(); }

// An ending without a screen to show it: the reset (which saves) and the
// title screen follow on the next frame, once whatever asked for the ending
// has returned.
Engine::Routine CloseLifeWithoutScreen(Game* game) {
    co_await Engine::NextFrame();
    game->Reset();
    game->screens().OpenTitleScreen(*game);
}

// The end-of-day and end-of-season routines; warns when none is installed.
IDayEndRoutines* DayEnd(Game* game) {
    if (!game->dayEnd) Engine::Log::Warning("[GameLoop] No end-of-day routines to close the day or season.");
    return game->dayEnd.get();
}

void StartDayEnd(Game* game) {
    if (IDayEndRoutines* routines = DayEnd(game)) game->Start(routines->EndDay(*game));
}

void StartSeasonEnd(Game* game) {
    // Recorded before the routine starts, so a save taken while the season closes resumes at the
    // season's screens through ResumeAfterWork.
    game->time->OnSeasonWillEnd();
    game->time->SetPaused(true);
    if (IDayEndRoutines* routines = DayEnd(game)) game->Start(routines->EndSeason(*game));
}

// The dealer had nothing to play: the clock jumps to the end of work and
// the day closes once the clock has raised EndWork.
Engine::Routine CloseDayEarly(Game* game) {
    game->time->JumpToEndOfWork();
    // Waits for the flag and not for the hour: Tick raises EndWork one frame after the jump, and
    // the day should close with EndWork already recorded as the last event.
    auto endOfWork = [game] { return game->time->eventTriggered[static_cast<int>(GameTime::Event::EndWork)]; };
    co_await Engine::WaitUntil(endOfWork);
    StartDayEnd(game);
}

}  // namespace

void GameLoop::Initialize(Game* g) {
    ISituationHandler::Initialize(g);
    interrupts = LoopInterrupts(g);
}

void GameLoop::OnTimeEvent(GameTime::Event event) {
    switch (event) {
        case GameTime::Event::OnSeasonWillStart:
            if (game && game->decks && game->decks->confessions) {
                // The clock raises this event after it has set the new season's number and first
                // day, so the refill runs against the new season.
                ConfessionPool& pool = *game->decks->confessions;
                pool.Replenish(pool.size);
            }
            break;
        case GameTime::Event::StartWork:
            Bind();
            NextSituation();
            break;
        case GameTime::Event::EndWork:
            // The day is not closed here, since a situation may still be playing. The paused clock
            // stays at the end-of-work hour, and HandleSituationResolved finds it there once the
            // situation is resolved.
            if (game && game->time) game->time->SetPaused(true);
            break;
        default:
            break;
    }
}

void GameLoop::NextSituation() {
    if (!game || !game->situations || !game->time) {
        Engine::Log::Warning("[GameLoop] Cannot deal without the dealer and the clock.");
        return;
    }
    // With sin reporting on, the bucket is copied before the draw changes it.
    const bool watched = Cheats::allowSinReporting && game->situationWatcher;
    BucketSnapshot snapshot;
    if (watched) snapshot = BucketSnapshot::Of(*game->situations);
    active = game->situations->GetNext();
    std::shared_ptr<IPerson> person = active ? active->GetPerson() : nullptr;
    // No situation and a situation without a person are handled alike. The season is asked about
    // first, so an exhausted season closes as a season and not as one more day.
    if (!person) {
        active.reset();
        if (game->IsAtSeasonEnd(false)) {
            Engine::Log::Warning("[GameLoop] Nothing left to deal; the season ends here.");
            StartSeasonEnd(game);
        } else {
            Engine::Log::Warning("[GameLoop] The dealer has nobody to send in; the day ends here.");
            game->Start(CloseDayEarly(game));
        }
        return;
    }
    // The role has to be assigned before the person's name is read or the person is brought in
    // below.
    if (auto role = std::dynamic_pointer_cast<RandomStoryPerson>(person); role && !role->IsAssigned()) {
        role->Assign(nullptr);
        Engine::Log::Warning("[GameLoop] RandomStoryPerson wasn't assigned. We reassigned...");
    }
    // Uses the flag read before the draw, so a snapshot is handed over only when one was taken.
    if (watched) game->situationWatcher->OnSituationPlayed(active, std::move(snapshot));
    IConfessionary* confessionary = game->confessionary;
    if (!confessionary) {
        Engine::Log::Info("[GameLoop] No confessionary to bring in " + person->GetFullName());
        return;
    }
    confessionary->BringIn(std::move(person));
}

void GameLoop::OnSituationResolved(ISituation* situation) {
    ISituationHandler::OnSituationResolved(situation);
    if (game && game->sins) {
        DeadlySinCategory* category = nullptr;
        // An empty id means that no ending is due. Otherwise the return below keeps
        // HandleSituationResolved from starting, so neither interrupts nor a new situation follow
        // the end of the life.
        const std::string ending = game->sins->EndGameAvailable(category);
        if (!ending.empty()) {
            EndGame(ending, category);
            return;
        }
    }
    if (game) game->Start(HandleSituationResolved());
}

Engine::Routine GameLoop::HandleSituationResolved() {
    if (game->missions) game->missions->Recheck(false);
    const LoopInterrupts::Point point = LoopInterrupts::Point::SituationEnd;
    // The count is checked first so that the person leaves early only when an interrupt is about
    // to play.
    if (interrupts.PeekRoutineCount(point) > 0) {
        IConfessionary* confessionary = game->confessionary;
        if (confessionary && confessionary->current()) co_await confessionary->RemovePersonAsync();
        co_await FlushInterrupts(point);
    }
    // The life may have ended while this routine was waiting; without a priest there is no day or
    // season to go on with.
    if (!PriestAlive(game)) co_return;

    // The order matters when both hold: if the season runs out just as the clock stands at 14:00,
    // the season routine runs and the day routine does not.
    if (game->IsAtSeasonEnd(false)) {
        StartSeasonEnd(game);
    } else if (game->time->IsAtEndOfWork()) {
        StartDayEnd(game);
    } else {
        NextSituation();
        // Also reached when NextSituation found nobody and began to close the day or the season.
        SaveManager::Save(*game);
    }
}

Engine::Routine GameLoop::FlushInterrupts(LoopInterrupts::Point point) { co_await interrupts.Flush(point); }

void GameLoop::EndGame(std::string_view endingID, DeadlySinCategory* category) {
    // The callbacks below run after this call has returned, so they need their own copy of the
    // text behind the view.
    const std::string id(endingID);
    if (!PriestAlive(game)) {
        Engine::Log::Info("[GameLoop] No priest is alive; the ending " + id + " changes nothing.");
        return;
    }
    // Writes the history entry and empties currentTry. That is what makes a repeated call stop at
    // the check above, so endGameCount grows once per life.
    game->time->OnPriesthoodEnd(id);
    lastEndingId = id;
    lastEndingCategory = category;
    ++endGameCount;

    IEndingScreens* screens = EndingScreensHost::Get();
    if (!screens) {
        Engine::Log::Info("[GameLoop] No ending screen to show " + id);
        return;
    }
    Game* root = game;
    if (!root->endings || !root->endings->Get(id)) {
        Engine::Log::Warning("[GameLoop] The endings table has no ending " + id +
                             "; going back to the title screen.");
        root->Start(CloseLifeWithoutScreen(root));
        return;
    }
    // The reset saves the fresh game.
    auto onShown = [root, id] {
        // Looked up again because this runs later than the check above.
        if (root->endings) root->endings->OnEndingOccured(id);
        root->Reset();
    };
    auto onClosed = [root] { root->screens().OpenTitleScreen(*root); };
    screens->ShowEnding(*root, id, category, std::move(onShown), std::move(onClosed));
}

Engine::Json GameLoop::ToJSON() const {
    // The active situation is not stored; a loaded working day is dealt a new one when
    // PostGameLoad calls NextSituation.
    Engine::Json node = Engine::Json::MakeObject();
    node.Set("interrupts", interrupts.ToJSON());
    return node;
}

void GameLoop::FromJSON(const Engine::Json& node) { interrupts.FromJSON(node["interrupts"]); }

}  // namespace Vaskor
