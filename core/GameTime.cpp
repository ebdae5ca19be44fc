/*
 * Keeps the time of day as game minutes in accum, derives hours and minutes from it, and tells
 * subscribers when work starts and ends. Tick moves the clock, while the Advance, Reset and
 * OnPriesthoodEnd methods move the calendar and close lives. Trigger records an event as
 * lastTriggeredEvent and broadcasts it; Raise only broadcasts, and that difference decides where a
 * loaded game resumes. Loading takes two steps in a fixed order: FromJSON restores the fields,
 * then PostGameLoad acts on currentTry and the last event. The length of the work day is static,
 * so it is shared by every GameTime object.
 */
#include "core/GameTime.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Game.h"
#include "core/GameLoop.h"
#include "core/GameScreens.h"
#include "core/SituationWatcher.h"
#include "core/Tutorials.h"
#include "core/UsageTracker.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/NumberText.h"

namespace Vaskor {
namespace {

// Leaves out Season::Any, so a remainder by this number is always one of the real seasons.
constexpr int kSeasonKinds = 4;
constexpr float kDefaultConfessionHours = 5;
// The work day must end before midnight: 9:00 plus at most 14 hours.
constexpr float kMaxConfessionHours = 23 - GameTime::confessionStart;
// Far more days and seasons than a life reaches; keeps arithmetic on saved values from overflowing.
constexpr int kMaxCount = 1000000;

// EventName indexes this with the enum value, so the order must match Event, and a new event needs
// its name here.
constexpr const char* kEventNames[] = {"StartNewGame",       "OnSeasonWillStart", "StartWork",    "EndWork",
                                       "OnWorkEndMenuShown", "OnDayWillEnd",      "OnDayEnded",   "OnSeasonWillEnd",
                                       "EnterTavern",        "EnterFinances"};

// Computed afresh on each call, so ExtendConfessions moves the end of work at once: 9 + 5 gives
// 14, and two more hours give 16.
int EndOfWorkHour() { return static_cast<int>(GameTime::confessionStart + GameTime::confessionHours); }

void Warn(const std::string& message) { Engine::Log::Warning("[GameTime] " + message); }

// A saved real-time counter: finite and not negative, else 0.
float ReadSeconds(const Engine::Json& node, const char* key) {
    const float value = node[key].AsFloat();
    if (std::isfinite(value) && value >= 0) return value;
    Warn(std::string("Invalid saved ") + key + ": " + node[key].Text() + ". Counting from 0.");
    return 0;
}

}  // namespace

const char* GameTime::EventName(Event event) {
    const int index = static_cast<int>(event);
    return index >= 0 && index < kEventCount ? kEventNames[index] : "Count";
}

void GameTime::Initialize(Game* game) {
    game_ = game;
    eventTriggered.fill(false);
    history = GameHistory();
    currentTry.reset();
    isPaused = true;
}

void GameTime::Raise(Event event) { onGameEvent.Invoke(event); }

void GameTime::Trigger(Event event) {
    // Recorded before the broadcast, so a subscriber that saves the game stores the event it is
    // reacting to.
    lastTriggeredEvent = event;
    if (debug) Warn(std::string("Triggering event: ") + EventName(event));
    Raise(event);
}

// Marks are made only while someone listens, so the clock never records an
// event that nobody received.
void GameTime::Tick() {
    // The play-time counters use the real frame length and also run while the clock is paused;
    // only the time of day below uses the fixed step.
    const float realStep = Engine::App::DeltaTime();
    if (currentTry) currentSeasonTime += realStep;
    totalTimePlayed += realStep;
    if (isPaused) return;

    // The marks come from the hour before the clock moves and are raised after it has moved. This
    // is why EndWork comes one frame after the hour is reached.
    std::array<bool, kEventCount> marks{};
    if (onGameEvent.ListenerCount() > 0) {
        if (hours == static_cast<int>(confessionStart)) {
            marks[static_cast<int>(Event::StartWork)] = true;
        } else if (hours == EndOfWorkHour()) {
            marks[static_cast<int>(Event::EndWork)] = true;
        }
    }

    const Engine::App* app = Engine::App::Current();
    // Without a running App the step is 0: the clock stands still, but marked events are still
    // raised.
    const float fixedStep = app ? app->TargetFrameTime() : 0.0f;
    // Gives game minutes: a step of 0.02 adds 0.02 / 60 * 210 = 0.07. At accum 605.5 the lines
    // below read 10 hours and 5 minutes.
    accum += fixedStep / 60 * realTimeToGameTime;
    minutes = static_cast<int>(std::floor(accum)) % 60;
    hours = static_cast<int>(std::floor(accum / 60));
    // Holds the clock at the full hour. With work ending at 14, an accum of 840.05 goes back to
    // 840 on each tick, so the hour cannot slip past before the day is closed.
    if (hours == EndOfWorkHour()) {
        minutes = 0;
        accum = static_cast<float>(hours * 60);
    }
    // Midnight: accum 1440.5 gives hour 24, which becomes hour 0 with accum 0.5. The minutes need
    // no change, because 1440 is a whole number of hours.
    if (hours > 23) {
        hours -= 24;
        accum -= 1440;
    }

    for (int index = 0; index < kEventCount; ++index) {
        // An hour matches for many frames, such as the whole of 9:00 to 9:59, and the flag lets
        // only the first one through. It is set before the subscribers run, so they already see
        // the event as raised.
        if (!marks[index] || eventTriggered[index]) continue;
        eventTriggered[index] = true;
        Trigger(static_cast<Event>(index));
    }
}

void GameTime::SetToStartOfWork() {
    // The three time fields must agree, because Tick derives hours and minutes from accum and
    // would overwrite them: 9 * 60 = 540. Clearing the flags lets StartWork and EndWork be raised
    // again for the new day.
    hours = static_cast<int>(confessionStart);
    minutes = 0;
    accum = confessionStart * 60;
    eventTriggered.fill(false);
}

// The last event goes back too, so a save taken before the new life's first
// day does not resume where the previous life stood.
void GameTime::Reset() {
    isPaused = true;
    // The value is static and would otherwise carry hours added by ExtendConfessions into the next
    // life.
    confessionHours = kDefaultConfessionHours;
    season = 0;
    OnNewSeason();
    currentTry.reset();
    lastTriggeredEvent = Event::StartNewGame;
}

void GameTime::OnFirstRun() {
    Reset();
    // The priest must exist before the season event goes out, or a subscriber asking for the
    // current season would get -1.
    OnNewGame();
    // Not recorded: the last event stays StartNewGame, so a save taken now raises StartNewGame
    // again on load.
    Raise(Event::OnSeasonWillStart);
}

void GameTime::OnNewGame() {
    currentTry = history.CreateEntry();
    lastTriggeredEvent = Event::StartNewGame;
    Raise(Event::StartNewGame);
}

void GameTime::OnNewSeason() {
    isPaused = true;
    day = 1;
    SetToStartOfWork();
}

void GameTime::RestartDay() {
    // With the flags cleared and the clock running, the next Tick raises StartWork again.
    SetToStartOfWork();
    isPaused = false;
}

bool GameTime::InWorkTime() const {
    return static_cast<float>(hours) >= confessionStart && static_cast<float>(hours) <= confessionStart + confessionHours;
}

bool GameTime::IsAtEndOfWork() const { return hours == EndOfWorkHour(); }

void GameTime::JumpToEndOfWork() {
    if (!InWorkTime()) return;
    hours = EndOfWorkHour();
    minutes = 0;
    accum = static_cast<float>(hours * 60);
    // Tick raises events only while unpaused, so the clock must run for EndWork to follow. The
    // time does not move on, since Tick holds it at this hour.
    isPaused = false;
}

void GameTime::OnDayEndedShown() { Trigger(Event::OnWorkEndMenuShown); }

void GameTime::AdvanceDay() {
    isPaused = true;
    SetToStartOfWork();
    // Subscribers see the old day number here, though the clock already shows 9:00; the watcher
    // and OnDayEnded below get the new number. Neither event is recorded, so lastTriggeredEvent
    // keeps its value through the night.
    Raise(Event::OnDayWillEnd);
    ++day;
    if (game_ && game_->situationWatcher) game_->situationWatcher->OnDayEnd();
    Raise(Event::OnDayEnded);
}

void GameTime::OnSeasonWillEnd() { Trigger(Event::OnSeasonWillEnd); }

void GameTime::AdvanceSeason() {
    // Sent before anything changes, while season and currentSeasonTime still describe the season
    // that is ending.
    if (game_ && game_->tracker) game_->tracker->SendSeasonEnd(*game_);
    ++season;
    if (game_ && game_->situationWatcher) game_->situationWatcher->OnSeasonEnd();
    OnNewSeason();
    if (game_ && game_->tutorials && !game_->tutorials->IsPlayed(Tutorials::Step::FirstNewSeason)) {
        game_->tutorials->Complete(Tutorials::Step::FirstNewSeason);
    }
    Raise(Event::OnSeasonWillStart);
    currentSeasonTime = 0;
}

void GameTime::OnPriesthoodEnd(std::string_view endingID) {
    isPaused = true;
    if (!currentTry) {
        Warn("Current Try was null, on game end. This entry will be lost.");
        return;
    }
    currentTry->endingID = std::string(endingID);
    // season starts at 0 in each life, so a priest who began in global season 4 and completed 3
    // seasons ends in 7.
    currentTry->endSeason = currentTry->startSeason + season;
    history.entries.push_back(*currentTry);
    // The entry was copied into the history first. From here on, the empty value tells the rest of
    // the game that no priest is alive.
    currentTry.reset();
}

int GameTime::GetCurrentSeason() const {
    if (!currentTry) {
        Warn("Get current season while not playing is not implemented.");
        return -1;
    }
    return currentTry->startSeason + season;
}

GameTime::Season GameTime::GetSeasonType() const {
    // Global seasons 0 and 1 both give 0, Spring; 4 gives 3, Winter; 5 gives 4 % 4 = 0, Spring
    // again. The lower bound keeps the index from going negative for season 0, and for the -1
    // returned without a priest.
    return static_cast<Season>(std::max(0, GetCurrentSeason() - 1) % kSeasonKinds);
}

GameTime::Season GameTime::GetNextSeasonType() const {
    const int current = GetCurrentSeason();
    // Season 0 needs its own case: it is followed by season 1, which is Spring too, while the
    // formula below would give Summer.
    if (current == 0) return Season::Spring;
    return static_cast<Season>((std::max(0, current - 1) + 1) % kSeasonKinds);
}

GameTime::Season GameTime::GetSeasonFromString(std::string_view text) {
    if (text == "Spring") return Season::Spring;
    if (text == "Summer") return Season::Summer;
    // Constraint texts say "Fall", while GetSeasonName returns "Autumn", so its result cannot be
    // passed back in here.
    if (text == "Fall") return Season::Autumn;
    if (text == "Winter") return Season::Winter;
    if (text == "Any") return Season::Any;
    Engine::Log::Warning("[SeasonSinConstraint] Invalid season constraint: " + std::string(text));
    return Season::Any;
}

const char* GameTime::GetSeasonName(Season season) {
    switch (season) {
        case Season::Spring: return "Spring";
        case Season::Summer: return "Summer";
        case Season::Autumn: return "Autumn";
        case Season::Winter: return "Winter";
        case Season::Any: break;
    }
    return "Any";
}

void GameTime::PostGameLoad() {
    if (!currentTry) {
        if (game_) game_->screens().OpenTitleScreen(*game_);
        return;
    }
    if (onGameEvent.ListenerCount() == 0 || !game_) {
        Warn(std::string("Nobody to receive event: ") + EventName(lastTriggeredEvent));
        return;
    }
    Game* game = game_;
    switch (lastTriggeredEvent) {
        case Event::StartWork:
            // The pause state is not part of the save, so it is set here, before the screen that
            // pauses the clock while it is open.
            isPaused = false;
            // StartWork is not raised again. Closing the pause screen does what the loop does on
            // that event, in the same order: bind, then deal.
            game->screens().OpenPauseScreen(*game, [game] {
                if (!game->loop) return;
                game->loop->Bind();
                game->loop->NextSituation();
            });
            break;
        case Event::EndWork:
        case Event::OnWorkEndMenuShown:
        case Event::OnSeasonWillEnd:
            ResumeAfterWork();
            break;
        default:
            // Raise is enough here, because the event is already the recorded one.
            Raise(lastTriggeredEvent);
            break;
    }
    if (debug) Warn(std::string("Triggering event: ") + EventName(lastTriggeredEvent));
}

// A save taken after work resumes inside the routine that closes the day
// or the season, at the point the save was taken.
void GameTime::ResumeAfterWork() {
    // PostGameLoad returns early when game_ is null, so it is used here without a check.
    IDayEndRoutines* routines = game_->dayEnd.get();
    if (!routines) {
        Warn(std::string("No end-of-day routines to resume at ") + EventName(lastTriggeredEvent) + ".");
        return;
    }
    // EndWork means the menu had not been shown yet, so the day's routine runs from its start. The
    // last branch can only be OnSeasonWillEnd, as PostGameLoad sends just three events here.
    if (lastTriggeredEvent == Event::EndWork) {
        game_->Start(routines->EndDay(*game_));
    } else if (lastTriggeredEvent == Event::OnWorkEndMenuShown) {
        game_->Start(routines->EndDayFromMenu(*game_));
    } else {
        game_->Start(routines->EndSeasonFromScreens(*game_));
    }
}

Engine::Json GameTime::ToJSON() const {
    Engine::Json node = Engine::Json::MakeObject();
    node.Set("season", season);
    node.Set("day", day);
    node.Set("hours", hours);
    node.Set("minutes", minutes);
    node.Set("accum", accum);
    node.Set("confessionHours", confessionHours);
    Engine::Json& events = node.Set("events", Engine::Json::MakeArray());
    // The flags are stored by position, so the order of the Event enum is part of the save format,
    // as are the numbers behind lastEvent.
    for (const bool triggered : eventTriggered) events.Add(triggered);
    node.Set("lastEvent", static_cast<int>(lastTriggeredEvent));
    node.Set("history", history.ToJSON());
    // Left out when no priest is alive; FromJSON reads the missing key the same way.
    if (currentTry) node.Set("currentTry", currentTry->ToJSON());
    Engine::Json& stats = node.Set("stats", Engine::Json::MakeObject());
    stats.Set("playTime", totalTimePlayed);
    stats.Set("currentSeasonTime", currentSeasonTime);
    return node;
}

void GameTime::FromJSON(const Engine::Json& node) {
    season = node["season"].AsInt();
    if (season < 0 || season > kMaxCount) {
        Warn("Invalid saved season: " + node["season"].Text() + ". Using 0.");
        season = 0;
    }
    day = node["day"].AsInt();
    if (day < 1 || day > kMaxCount) {
        Warn("Invalid saved day: " + node["day"].Text() + ". Using 1.");
        day = 1;
    }

    hours = node["hours"].AsInt();
    minutes = node["minutes"].AsInt();
    accum = node["accum"].AsFloat();
    // One bad value replaces all three, so a default is never mixed with saved parts of another
    // time. The limit of 1440 is 24 * 60 minutes.
    if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || !std::isfinite(accum) || accum < 0 ||
        accum >= 1440) {
        Warn("Invalid saved time of day " + node["hours"].Text() + ":" + node["minutes"].Text() + " (" +
             node["accum"].Text() + "). Using the start of work.");
        hours = static_cast<int>(confessionStart);
        minutes = 0;
        accum = confessionStart * 60;
    }

    // A length that is not a whole number of hours, or that runs past
    // midnight, would never reach the end-of-work hour.
    const float savedHours = node["confessionHours"].AsFloat();
    // NaN fails these comparisons and falls to the default. A length of 15 would put the end of
    // work at hour 24, which Tick wraps to 0, so IsAtEndOfWork would not hold.
    if (savedHours >= 1 && savedHours <= kMaxConfessionHours && std::floor(savedHours) == savedHours) {
        confessionHours = savedHours;
    } else {
        Warn("Invalid saved confessionHours: " + node["confessionHours"].Text() + ". Using 5.");
        confessionHours = kDefaultConfessionHours;
    }

    // Cleared first, so events beyond the end of a shorter saved list count as not raised.
    eventTriggered.fill(false);
    const Engine::Json& events = node["events"];
    if (events.Count() > eventTriggered.size()) {
        Warn("The save holds " + Engine::FormatInt(static_cast<std::int64_t>(events.Count())) +
             " event flags, more than this build knows. Ignoring the rest.");
    }
    const std::size_t flags = std::min(events.Count(), eventTriggered.size());
    for (std::size_t i = 0; i < flags; ++i) eventTriggered[i] = events[i].AsBool();

    const int lastEvent = node["lastEvent"].AsInt();
    if (lastEvent >= 0 && lastEvent < kEventCount) {
        lastTriggeredEvent = static_cast<Event>(lastEvent);
    } else {
        Warn("Invalid saved lastEvent: " + node["lastEvent"].Text() + ". Using StartNewGame.");
        lastTriggeredEvent = Event::StartNewGame;
    }

    history.FromJSON(node["history"]);
    // Without this, loading a save that has no living priest would keep the one from the game
    // played before.
    currentTry.reset();
    if (node.Has("currentTry")) {
        if (node["currentTry"].IsObject()) {
            currentTry = GameHistory::Entry::FromJSON(node["currentTry"]);
            // The living priest has no ending yet: his saved entry has none,
            // and reading it as "Unknown" would change the save on every load.
            if (!node["currentTry"].Has("endingID")) currentTry->endingID.clear();
        } else {
            Warn("The saved currentTry is not an entry. No priest is alive.");
        }
    }

    const Engine::Json& stats = node["stats"];
    // Each counter is checked on its own, so a bad one does not cost the other its value.
    totalTimePlayed = ReadSeconds(stats, "playTime");
    currentSeasonTime = ReadSeconds(stats, "currentSeasonTime");
}

}  // namespace Vaskor
