/*
 * Turns extreme category meters into town crier visits. A resolved situation may pick an event and
 * promise the crier to the dealer; Play puts the event's location into the graph's wildcards, and
 * the graph's answer arrives in OnEvent. An attended event stays scheduled until a routine has
 * seen its popup close and goes on to shift the meter. scheduledEvent carries the choice through
 * these steps, and while it is set no other event is picked.
 */
#include "rules/VillageEmergency.h"

#include <exception>
#include <memory>

#include "core/Game.h"
#include "core/PromiseKinds.h"
#include "core/SituationDealer.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/CSVReader.h"
#include "rules/DeadlySinCategory.h"
#include "rules/DeadlySins.h"
#include "story/CardGraph.h"
#include "story/StoryCharacterManager.h"
#include "story/TextPreprocessor.h"

namespace VaskorSpecialCards {

using Vaskor::CategoryExtreme;
using Vaskor::GameTime;

namespace {

void Warn(const std::string& message) { Engine::Log::Warning("[VillageEmergency] " + message); }

}  // namespace

void VillageEmergency::Initialize(Yarrik::IYarrikContext* newContext) {
    IPerson::Initialize(newContext);
    game = Vaskor::Game::Get();
    // Has to come before LoadEvents: a scheduled index from an earlier table would otherwise point
    // into the new one.
    Reset();
    LoadEvents(game ? game->data.extremeEvents : std::string());
    // The table is read for any context, but the crier subscribes to the clock and to situations
    // only when the context is the game itself.
    if (!game || newContext != game) return;
    if (game->time) clock_ = game->time->onGameEvent.Subscribe([this](GameTime::Event event) { OnGameEvent(event); });
    situationDone_ = game->onSituationDone.Subscribe([this](Vaskor::ISituation* done) { OnSituationDone(done); });
}

void VillageEmergency::LoadEvents(const std::string& table) {
    events.clear();
    if (table.empty()) {
        Warn("No village events table; the crier has no news.");
        return;
    }
    try {
        Imbrel::CSVReader reader(table);
        for (const Imbrel::CSVData& row : reader.data()) {
            VillageEvent event;
            event.balanceID = row.StringValue("Trigger");
            event.text = row.StringValue("Event");
            event.location = row.StringValue("Location");
            event.resolve = row.StringValue("Result");
            Vaskor::DeadlySins::ParseBalanceString(event.balanceID, event.category, event.extreme);
            // Saved indices count kept rows only: if the second of three rows is dropped, the
            // third becomes index 1.
            if (event.category == Vaskor::DeadlySin::Invalid) {
                Warn("The trigger \"" + event.balanceID + "\" names no sin or virtue; the event is dropped.");
                continue;
            }
            events.push_back(std::move(event));
        }
    } catch (const std::exception& error) {
        Warn(std::string("Cannot read the village events: ") + error.what());
        // Rows read before the failure go too, so the list is either complete or empty.
        events.clear();
    }
}

void VillageEmergency::Reset() {
    ScriptedPerson::Reset();
    launchedEvents.clear();
    scheduledEvent.reset();
    drawnToday = false;
}

void VillageEmergency::OnGameEvent(GameTime::Event event) {
    if (event == GameTime::Event::StartWork) drawnToday = false;
    if (event == GameTime::Event::OnSeasonWillStart) {
        launchedEvents.clear();
        // An event still pending from the old season keeps its mark, so it cannot be picked a
        // second time in the new one.
        if (scheduledEvent) launchedEvents[events[*scheduledEvent].balanceID] = true;
    }
}

void VillageEmergency::OnSituationDone(Vaskor::ISituation* /*situation*/) {
    // drawnToday, set by Play, holds back new events until the next StartWork.
    if (scheduledEvent || drawnToday || !game || !game->sins) return;
    std::vector<int> eligible;
    for (int i = 0; i < static_cast<int>(events.size()); ++i) {
        const VillageEvent& event = events[i];
        // Marks go by trigger and count by presence, whatever their value, so launching one row
        // also rules out other rows with the same trigger.
        if (launchedEvents.contains(event.balanceID)) continue;
        const DeadlySinCategory* meter = game->sins->GetCategoryByType(event.category);
        if (!meter) continue;
        // Both limits are inclusive: a virtue at 15 or a sin at 85 qualifies, 16 or 84 does not.
        const bool extreme = event.extreme == CategoryExtreme::Virtue ? meter->value() <= kLowerThreshold
                                                                       : meter->value() >= kHigherThreshold;
        if (extreme) eligible.push_back(i);
    }
    if (eligible.empty()) return;
    const int chosen = eligible[Engine::Random::Shared().Range(0, static_cast<int>(eligible.size()))];
    launchedEvents[events[chosen].balanceID] = true;
    scheduledEvent = chosen;
    if (game->situations) {
        auto reference = std::make_shared<Vaskor::SituationID>(AsSituationRef());
        game->situations->promises().AddPromise(std::make_shared<Vaskor::DayPromise>(reference, 0, kWeight));
    }
}

void VillageEmergency::Play() {
    drawnToday = true;
    // The location is set before the base class plays the card, so that the card's text can use
    // it.
    if (scheduledEvent && graph && graph->preprocessor()) {
        graph->preprocessor()->wildcards["location"] = events[*scheduledEvent].location;
    }
    ScriptedPerson::Play();
}

bool VillageEmergency::OnEvent(const std::string& eventID) {
    if (ScriptedPerson::OnEvent(eventID)) return true;
    if (!game) {
        Warn("Game was not set.");
        scheduledEvent.reset();
        return false;
    }
    if (eventID == "attend") {
        Attend();
        return true;
    }
    if (eventID == "noAttend") {
        scheduledEvent.reset();
        return true;
    }
    return false;
}

void VillageEmergency::Attend() {
    if (!scheduledEvent) {
        Warn("Attended with no village event scheduled; nothing happens.");
        return;
    }
    const VillageEvent& event = events[*scheduledEvent];
    std::function<bool()> popupOpen = game->presentation().ShowInfoText(event.text + "\n\n" + event.resolve);
    if (game->time && game->time->lastTriggeredEvent != GameTime::Event::OnDayEnded) game->time->JumpToEndOfWork();
    postPersonTask = game->Start(ShiftWhenClosed(this, std::move(popupOpen)));
}

// The callable is taken by value so that the coroutine owns it across frames; crier is a bare
// pointer and has to outlive the routine. An empty callable counts as a closed popup.
Engine::Routine VillageEmergency::ShiftWhenClosed(VillageEmergency* crier, std::function<bool()> popupOpen) {
    while (popupOpen && popupOpen()) co_await Engine::NextFrame();
    // A Reset or a load during the wait may have cleared the event; then no meter moves.
    if (!crier->scheduledEvent) co_return;
    const VillageEvent event = crier->events[*crier->scheduledEvent];
    // Cleared before the meter is looked up, so the crier can be scheduled again even when no
    // meter is found.
    crier->scheduledEvent.reset();
    DeadlySinCategory* meter =
        crier->game && crier->game->sins ? crier->game->sins->GetCategoryByType(event.category) : nullptr;
    if (!meter) co_return;
    // Before any scaling by difficulty, a sin at 90 drops to 75 and a virtue at 10 rises to 25.
    switch (event.extreme) {
        case CategoryExtreme::Sin: meter->Delta(-kDelta); break;
        case CategoryExtreme::Virtue: meter->Delta(kDelta); break;
        default: Warn(std::string("Unhandled category extreme: ") + Vaskor::CategoryExtremeName(event.extreme));
    }
}

void VillageEmergency::HandleAchievableStatus() {
    if (!game || !game->storyCharManager) return;
    const auto crier = game->storyCharManager->Get(kCharacterID);
    if (!crier) {
        Warn(std::string("The story character ") + kCharacterID + " is missing.");
        return;
    }
    if (!crier->IsUnlocked()) crier->SetInUse();
}

Engine::Json VillageEmergency::ToJSON() const {
    Engine::Json node = ScriptedPerson::ToJSON();
    node.Set("drawn", drawnToday);
    Engine::Json consumed = Engine::Json::MakeArray();
    for (const auto& [id, value] : launchedEvents) {
        Engine::Json entry = Engine::Json::MakeObject();
        entry.Set("id", id);
        entry.Set("value", value);
        consumed.Add(std::move(entry));
    }
    node.Set("consumed", std::move(consumed));
    node.Set("scheduledEvent", scheduledEvent.value_or(-1));
    return node;
}

void VillageEmergency::FromJSON(const Engine::Json& root) {
    ScriptedPerson::FromJSON(root);
    drawnToday = root["drawn"].AsBool();
    for (const Engine::Json& entry : root["consumed"].Elements()) {
        launchedEvents[entry["id"].Text()] = entry["value"].AsBool();
    }
    // The index is checked against the loaded events, so Initialize must have run before loading:
    // with 12 events, 0 to 11 are accepted and 12 is dropped with a warning.
    const int index = root["scheduledEvent"].AsInt();
    scheduledEvent.reset();
    if (index == -1) return;
    if (index < 0 || index >= static_cast<int>(events.size())) {
        Warn("The saved village event " + std::to_string(index) + " does not exist; none is scheduled.");
        return;
    }
    scheduledEvent = index;
}

}  // namespace VaskorSpecialCards
