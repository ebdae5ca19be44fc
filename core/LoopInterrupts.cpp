/*
 * Holds game events until their loop point comes round, and plays them one after another. Schedule
 * either appends to a point's list or starts PlayAtOnce; Flush empties a list. Both paths meet in
 * PlayEvent, which hands the event to the installed player or to PlayKind and then applies an
 * ending if the event triggers one. The lists live in one vector of pairs ordered by first use,
 * which ToJSON and FromJSON carry over unchanged.
 */
#include "core/LoopInterrupts.h"

#include <algorithm>

#include "core/Game.h"
#include "core/GameDecks.h"
#include "core/GameLoop.h"
#include "core/GameTime.h"
#include "core/IDayEndRoutines.h"
#include "core/Presentation.h"
#include "core/SituationDealer.h"
#include "core/UsageTracker.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "rules/ChallengeManager.h"
#include "rules/ConfessionPool.h"

namespace Vaskor {

using Type = ScriptNodes::GameEventNode::Type;

namespace {

// Waits frame by frame while the screen is open.
Engine::Routine WaitClosed(Presentation::IsOpen isOpen) {
    // An empty IsOpen counts as closed, so a screen that never opened does not hold up the events
    // behind it.
    auto open = [isOpen] { return isOpen && isOpen(); };
    co_await Engine::WaitWhile(open);
}

// These two kinds ignore the requested point: an EndDay scheduled for BeforeNightPassing plays
// now, while a Letter scheduled there is queued.
bool EndsAtOnce(const GameEventInterrupt& gei) { return gei.type == Type::EndDay || gei.type == Type::EndGame; }

}  // namespace

LoopInterrupts::LoopInterrupts(Game* game) : game(game) {}

void LoopInterrupts::Schedule(const GameEventInterrupt& gei, Point point, const Callback& callback) {
    if (!EndsAtOnce(gei) && point != Point::Now) {
        ListAt(point).push_back(gei);
        if (callback) callback();
        return;
    }
    // Only an event that leaves the day and the life going hands back to
    // whoever scheduled it.
    const Callback after = EndsAtOnce(gei) || gei.triggersEnding ? Callback{} : callback;
    if (game) {
        // Started on the root rather than awaited, so Schedule returns to its caller without
        // waiting for the event's screen to close.
        game->Start(PlayAtOnce(gei, after));
    } else if (player) {
        // Without a root no routine runs: the player is called directly and the callback follows
        // in the same call.
        player(gei);
        if (after) after();
    } else {
        Engine::Log::Warning("[LoopInterrupts] Nothing can play events yet; dropped: " + gei.ToText());
    }
}

// Event and callback are taken by value because the routine goes on after Schedule has returned
// and its reference parameters may be gone.
Engine::Routine LoopInterrupts::PlayAtOnce(GameEventInterrupt gei, Callback after) {
    co_await PlayEvent(std::move(gei));
    if (after) after();
}

Engine::Routine LoopInterrupts::Flush(Point point, Callback callback) {
    // The waiting events are moved out before the first one plays. An event that schedules another
    // at this point therefore appends to the emptied list and cannot disturb the loop below; with
    // two letters waiting, the count is already 0 when the first is shown.
    std::vector<GameEventInterrupt> taken;
    // A point never used stays unused (and out of the save).
    if (PeekRoutineCount(point) > 0) std::swap(taken, ListAt(point));
    // One event must finish before the next begins. If one triggers an ending, its PlayEvent never
    // completes, so neither the rest of the queue nor the callback is reached.
    for (GameEventInterrupt& gei : taken) co_await PlayEvent(std::move(gei));
    if (callback) callback();
}

Engine::Routine LoopInterrupts::PlayEvent(GameEventInterrupt gei) {
    if (player) {
        player(gei);
    } else {
        // PlayKind takes a reference across its waits; it stays valid because the event is this
        // routine's own parameter and this routine waits for it.
        co_await PlayKind(gei);
    }
    if (!gei.triggersEnding) co_return;
    if (game && game->loop) game->loop->EndGame(gei.endingId, nullptr);
    // Nothing after an ending runs; the reset that follows it stops this.
    auto never = [] { return false; };
    co_await Engine::WaitUntil(never);
}

Engine::Routine LoopInterrupts::PlayKind(const GameEventInterrupt& gei) {
    if (!game) {
        Engine::Log::Warning("[LoopInterrupts] No game to play the event in; dropped: " + gei.ToText());
        co_return;
    }
    Presentation& screens = game->presentation();
    switch (gei.type) {
        case Type::None:
            break;
        case Type::Letter:
            // One id names three texts: "plague" asks for "plague_header", "plague" and
            // "plague_signature".
            co_await WaitClosed(screens.ShowLetter(gei.id + "_header", gei.id, gei.id + "_signature"));
            break;
        case Type::Popup:
            co_await WaitClosed(screens.ShowInfoPopup(gei.id));
            break;
        case Type::BurnOnStake:
            co_await WaitClosed(screens.ShowBurnOnStake(gei.id));
            break;
        case Type::EndDay:
            // An empty result means that no popup took over, and only then do the steps below
            // close the day here.
            if (Presentation::IsOpen open = screens.ShowDayEndingPopup(gei.id)) {
                co_await WaitClosed(std::move(open));
                break;
            }
            // Without the popup, the same close of the day.
            if (game->time) {
                game->time->JumpToEndOfWork();
                game->time->SetPaused(true);
                game->time->OverrideLastEvent(GameTime::Event::EndWork);
            }
            co_await WaitClosed(screens.ShowInfoPopup(gei.id));
            // The end of the day runs as a separate routine on the root, so this event finishes
            // without waiting for the night. At a season's end it is not started.
            if (game->dayEnd && !game->IsAtSeasonEnd(false)) game->Start(game->dayEnd->EndDay(*game));
            break;
        case Type::EndGame:
            if (game->loop) game->loop->EndGame(gei.id, nullptr);
            break;
        case Type::ParishUpgrade:
            UpgradeParish(gei.id);
            break;
        case Type::Improvement: {
            // An unknown deck is logged, while a known deck that does not announce itself is
            // passed over silently.
            const DeckPtr deck = game->decks ? game->decks->FindDeck(gei.id) : nullptr;
            if (!deck) {
                Engine::Log::Warning("[LoopInterrupts] No deck named \"" + gei.id + "\" to show the improvement of.");
            } else if (deck->unlockTriggersPopup) {
                co_await WaitClosed(screens.ShowImprovement(gei.id));
            }
            break;
        }
        case Type::ConfessionChallengeBanner: {
            Presentation::IsOpen open = screens.ShowChallengeBanner(gei.id);
            // The banner has read the challenge: a decided one is done with.
            if (game->challenges) game->challenges->OnBannerShown(gei.id);
            co_await WaitClosed(std::move(open));
            break;
        }
    }
}

// Pausing the clock, resetting the situation buffer and overriding the confessions and the last
// event do not depend on the deck, so they happen even when its name is unknown. Only the pending
// growth and the tracker's report need it.
void LoopInterrupts::UpgradeParish(const std::string& deckName) {
    if (game->time) game->time->SetPaused(true);
    if (game->situations) game->situations->situationBuffer().Reset();
    if (game->decks && game->decks->confessions) game->decks->confessions->OverrideOccurences(1);
    if (game->time) game->time->OverrideLastEvent(GameTime::Event::OnSeasonWillEnd);
    const DeckPtr deck = game->decks ? game->decks->FindDeck(deckName) : nullptr;
    if (!deck) {
        Engine::Log::Warning("[LoopInterrupts] No deck named \"" + deckName + "\" to grow the parish with.");
        return;
    }
    // A deck was found, so game->decks cannot be null here.
    game->decks->pendingGrowths.push_back(deck);
    if (game->tracker) game->tracker->SendParishUpgrade(*game, deck->name);
}

// Only looks, unlike ListAt, so asking about an unused point does not create its list.
int LoopInterrupts::PeekRoutineCount(Point point) const {
    const auto found = std::find_if(events_.begin(), events_.end(), [point](const auto& e) { return e.first == point; });
    return found == events_.end() ? 0 : static_cast<int>(found->second.size());
}

// The returned reference points into events_, and adding a list for another point may move it. Use
// it at once and never keep it across a wait.
std::vector<GameEventInterrupt>& LoopInterrupts::ListAt(Point point) {
    const auto found = std::find_if(events_.begin(), events_.end(), [point](const auto& e) { return e.first == point; });
    if (found != events_.end()) return found->second;
    return events_.emplace_back(point, std::vector<GameEventInterrupt>{}).second;
}

Engine::Json LoopInterrupts::ToJSON() const {
    Engine::Json points = Engine::Json::MakeArray();
    // Points whose lists were flushed are still written, with an empty array. If SituationEnd was
    // used before BeforeDayStart, the saved points read 1, then 0.
    for (const auto& [point, list] : events_) {
        Engine::Json entries = Engine::Json::MakeArray();
        for (const GameEventInterrupt& gei : list) {
            Engine::Json entry = Engine::Json::MakeObject();
            entry.Set("type", "event");
            entry.Set("object", gei.ToText());
            entries.Add(std::move(entry));
        }
        Engine::Json saved = Engine::Json::MakeObject();
        saved.Set("point", static_cast<int>(point));
        saved.Set("routines", std::move(entries));
        points.Add(std::move(saved));
    }
    Engine::Json root = Engine::Json::MakeObject();
    root.Set("routines", std::move(points));
    return root;
}

void LoopInterrupts::FromJSON(const Engine::Json& node) {
    // Cleared first, so a point missing from the save ends up without a list.
    events_.clear();
    for (const Engine::Json& saved : node["routines"].Elements()) {
        const int point = saved["point"].AsInt();
        // Checked before the cast to Point: 0 to 4 pass, while -1 or 5 is dropped with its events.
        if (point < 0 || point >= kPointCount) {
            Engine::Log::Warning("[LoopInterrupts] Unknown loop point " + Engine::FormatInt(point) +
                                 "; its events are dropped.");
            continue;
        }
        std::vector<GameEventInterrupt> list;
        for (const Engine::Json& entry : saved["routines"].Elements()) {
            if (entry["type"].Text() != "event") {
                Engine::Log::Warning("[LoopInterrupts] Unrecognized object when deserializing.");
                continue;
            }
            list.push_back(GameEventInterrupt::FromText(entry["object"].Text()));
        }
        // Assigning through ListAt recreates the saved order and keeps points with empty lists; if
        // a point appears twice, the later list replaces the earlier.
        ListAt(static_cast<Point>(point)) = std::move(list);
    }
}

}  // namespace Vaskor
