#pragma once
// The town crier: when a category meter reaches an extreme (a virtue at 15
// or less, a sin at 85 or more) after a resolved situation, he is promised
// for the next draw with one of the village events of that extreme, each
// event at most once a season. If the priest attends ("attend"), the
// event's news is shown, the working day ends, and once the news is closed
// the meter moves 15 (scaled by difficulty) back towards the middle;
// "noAttend" lets the event pass.
//
// The events come from the village events table (Trigger: a sin or virtue
// name; Event; Location; Result); a row whose trigger names no category is
// dropped with a warning. Saved with the scripted person's record:
// "drawn", "consumed" [{"id", "value"}], "scheduledEvent" (index or -1; an
// index out of range schedules nothing, with a warning). The subscriptions
// end with the person.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/GameTime.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "rules/DeadlySin.h"
#include "rules/ScriptedPerson.h"

namespace Vaskor {
class ISituation;
}

namespace VaskorSpecialCards {

struct VillageEvent {
    std::string text;
    std::string location;
    std::string resolve;
    std::string balanceID;
    Vaskor::DeadlySin category = Vaskor::DeadlySin::Invalid;
    Vaskor::CategoryExtreme extreme = Vaskor::CategoryExtreme::Virtue;
};

class VillageEmergency : public ScriptedPerson {
public:
    static constexpr int kLowerThreshold = 15;
    static constexpr int kHigherThreshold = 85;
    static constexpr int kDelta = 15;
    static constexpr int kWeight = 100;
    static constexpr const char* kCharacterID = "Town Crier";

    std::vector<VillageEvent> events;
    std::map<std::string, bool> launchedEvents;
    std::optional<int> scheduledEvent;  // an index into events
    bool drawnToday = false;
    Vaskor::Game* game = nullptr;

    using ScriptedPerson::Initialize;
    void Initialize(Yarrik::IYarrikContext* context) override;
    // Replaces the events with the table's rows.
    void LoadEvents(const std::string& table);
    void Reset() override;
    void Play() override;
    bool OnEvent(const std::string& eventID) override;
    void HandleAchievableStatus() override;
    Engine::Json ToJSON() const override;
    void FromJSON(const Engine::Json& root) override;

    // Picks and schedules an event when a meter is at an extreme.
    void OnSituationDone(Vaskor::ISituation* situation);

private:
    void OnGameEvent(Vaskor::GameTime::Event event);
    void Attend();
    static Engine::Routine ShiftWhenClosed(VillageEmergency* crier, std::function<bool()> popupOpen);

    Engine::Subscription clock_;
    Engine::Subscription situationDone_;
};

}  // namespace VaskorSpecialCards
