/*
 * Keeps the season's tallies by listening to the game's situation-done event and sorting each
 * situation by its result. The counters go into the save and come back through FromJSON, which
 * replaces them, so loading does not add to what was counted before.
 */
#include "core/SeasonStats.h"

#include "core/Game.h"
#include "core/ISituation.h"
#include "engine/Log.h"

namespace Vaskor {

void SeasonStats::Bind(Game& game) {
    game_ = &game;
    // The callback captures this object's address, so the object must not be moved or destroyed
    // while subscribed.
    subscription_ = game.onSituationDone.Subscribe([this](ISituation* situation) {
        if (situation) OnSituationResolved(*situation);
    });
}

void SeasonStats::Unbind(Game& game) {
    // Unbinding from a game other than the bound one does nothing, so the live subscription is
    // kept.
    if (game_ != &game) return;
    subscription_.Reset();
    game_ = nullptr;
}

void SeasonStats::OnSituationResolved(const ISituation& situation) {
    switch (situation.result) {
        case ISituation::Result::Forgiven:
            ++peopleForgiven;
            // Both confession results raise this total as well: 3 forgiven and 2 punished give 5.
            // It is saved and read as a separate number, not recomputed.
            ++peopleConfessed;
            break;
        case ISituation::Result::Punished:
            ++peoplePunished;
            ++peopleConfessed;
            break;
        case ISituation::Result::Story:
            ++storiesPlayed;
            break;
        case ISituation::Result::SpecialEvent:
            ++specialEventsPlayed;
            break;
        case ISituation::Result::Pending:
            Engine::Log::Warning("[SeasonStats] Shouldn't receive Pending situations.");
            break;
    }
}

void SeasonStats::OnNewSeasonStart() {
    peopleConfessed = 0;
    peopleForgiven = 0;
    peoplePunished = 0;
    storiesPlayed = 0;
    specialEventsPlayed = 0;
}

Engine::Json SeasonStats::ToJSON() const {
    Engine::Json node = Engine::Json::MakeObject();
    node.Set("peopleConfessed", peopleConfessed);
    node.Set("peopleForgiven", peopleForgiven);
    node.Set("peoplePunished", peoplePunished);
    node.Set("storiesPlayed", storiesPlayed);
    node.Set("specialEventsPlayed", specialEventsPlayed);
    return node;
}

void SeasonStats::FromJSON(const Engine::Json& node) {
    if (node.IsNull()) return;
    const auto read = [&node](const char* key) {
        const int value = node[key].AsInt();
        // Zero passes silently; a saved -4 is logged and becomes 0, without affecting the other
        // counters.
        if (value >= 0) return value;
        Engine::Log::Warning(std::string("[SeasonStats] Invalid saved ") + key + ": " + node[key].Text() +
                             ". Using 0.");
        return 0;
    };
    peopleConfessed = read("peopleConfessed");
    peopleForgiven = read("peopleForgiven");
    peoplePunished = read("peoplePunished");
    storiesPlayed = read("storiesPlayed");
    specialEventsPlayed = read("specialEventsPlayed");
}

}  // namespace Vaskor
