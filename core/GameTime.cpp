#include "core/GameTime.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"

namespace Vaskor {
namespace {

constexpr int kSeasonKinds = 4;

}  // namespace

void GameTime::Raise(Event event) { onGameEvent.Invoke(event); }

void GameTime::SetToStartOfWork() {
    hours = static_cast<int>(confessionStart);
    minutes = 0;
    accum = confessionStart * 60;
    eventTriggered.fill(false);
}

void GameTime::AdvanceDay() {
    isPaused = true;
    SetToStartOfWork();
    Raise(Event::OnDayWillEnd);
    ++day;
    Raise(Event::OnDayEnded);
}

void GameTime::OnPriesthoodEnd(std::string_view endingID) {
    isPaused = true;
    if (!currentTry) {
        Engine::Log::Warning("[GameTime] Current Try was null, on game end. This entry will be lost.");
        return;
    }
    currentTry->endingID = std::string(endingID);
    currentTry->endSeason = currentTry->startSeason + season;
    history.entries.push_back(*currentTry);
    currentTry.reset();
}

int GameTime::GetCurrentSeason() const {
    if (!currentTry) {
        Engine::Log::Warning("[GameTime] Get current season while not playing is not implemented.");
        return -1;
    }
    return currentTry->startSeason + season;
}

GameTime::Season GameTime::GetSeasonType() const {
    return static_cast<Season>(std::max(0, GetCurrentSeason() - 1) % kSeasonKinds);
}

GameTime::Season GameTime::GetSeasonFromString(std::string_view text) {
    if (text == "Spring") return Season::Spring;
    if (text == "Summer") return Season::Summer;
    if (text == "Fall") return Season::Autumn;
    if (text == "Winter") return Season::Winter;
    if (text == "Any") return Season::Any;
    Engine::Log::Warning("[SeasonSinConstraint] Invalid season constraint: " + std::string(text));
    return Season::Any;
}

}  // namespace Vaskor
