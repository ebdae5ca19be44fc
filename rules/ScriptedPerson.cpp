/*
 * Lets a card graph drive a person's confession. ParseID picks the class, finds the graph and
 * binds the two; ParseJSON does the same and then lays the saved state over the fresh one. In
 * play, Begin starts the graph, Play triggers its current node and OnPlayerDecision moves it on.
 * Without a graph these three do nothing beyond a possible warning.
 */
#include "rules/ScriptedPerson.h"

#include <stdexcept>

#include "core/Game.h"
#include "core/GameDecks.h"
#include "engine/Log.h"
#include "rules/Killer.h"
#include "rules/TheJester.h"
#include "rules/VillageEmergency.h"
#include "story/CardGraph.h"

// Reset runs last, on a graph that is already initialised, and it is virtual, so a derived card's
// own reset runs here too. With a null graph the context is still bound, and the base Reset only
// warns.
void ScriptedPerson::Initialize(Yarrik::IYarrikContext* newContext, std::shared_ptr<Vaskor::CardGraph> newGraph) {
    graph = std::move(newGraph);
    Initialize(newContext);
    if (graph) {
        InitializeData(graph->character);
        graph->Initialize();
    }
    Reset();
}

IPerson::Sprite ScriptedPerson::GetPortrait() const {
    return graph && !graph->charPortrait.empty() ? graph->charPortrait : IPerson::GetPortrait();
}

Engine::Json ScriptedPerson::ToJSON() const {
    Engine::Json node = Engine::Json::MakeObject();
    node.Set("type", "specialPerson");
    node.Set("graph", graph ? graph->ToJSON() : Engine::Json::MakeObject());
    return node;
}

void ScriptedPerson::FromJSON(const Engine::Json& root) {
    if (graph) graph->FromJSON(root["graph"]);
}

void ScriptedPerson::Reset() {
    if (!graph) {
        Engine::Log::Warning("[ScriptedPerson] No graph bound.");
        return;
    }
    graph->ResetVariables();
}

void ScriptedPerson::Begin() {
    if (!graph) return;
    graph->Bind(context);
    graph->Begin();
}

void ScriptedPerson::Play() {
    if (graph) graph->TriggerCurrent();
}

void ScriptedPerson::OnPlayerDecision(bool forgiven) {
    if (!graph) {
        Engine::Log::Warning("[ScriptedPerson] No graph set. What to do with decision?");
        return;
    }
    graph->Advance(forgiven);
}

bool ScriptedPerson::OnEvent(const std::string& /*eventID*/) { return false; }

void ScriptedPerson::HandleAchievableStatus() {}

// Without a graph only the type is filled in; deck, id and weight keep their defaults.
Vaskor::SituationID ScriptedPerson::AsSituationRef() const {
    Vaskor::SituationID ref;
    ref.type = Vaskor::ISituation::Type::Scripted;
    if (graph) {
        ref.deckID = graph->deck;
        ref.id = graph->name;
        ref.baseWeight = graph->initialWeight;
    }
    return ref;
}

std::shared_ptr<ScriptedPerson> ScriptedPerson::FromID(const std::string& id) {
    if (id == "Killer") return std::make_shared<VaskorSpecialCards::Killer>();
    if (id == "travellingCircus") return std::make_shared<VaskorSpecialCards::TheJester>();
    if (id == "Town Crier") return std::make_shared<VaskorSpecialCards::VillageEmergency>();
    return std::make_shared<ScriptedPerson>();
}

// The throw comes before Initialize, so a missing graph never yields a half-bound person. No game
// or no decks counts as a missing graph.
std::shared_ptr<ScriptedPerson> ScriptedPerson::ParseID(Vaskor::Game* game, const std::string& id) {
    std::shared_ptr<ScriptedPerson> person = FromID(id);
    std::shared_ptr<Vaskor::CardGraph> found = game && game->decks ? game->decks->GetScriptedPersonById(id) : nullptr;
    if (!found) throw std::runtime_error("[ScriptedPerson] Cannot find CardGraph for: " + id);
    person->Initialize(game, std::move(found));
    return person;
}

// FromJSON does nothing on a person without a graph, so ParseID has to bind one first.
std::shared_ptr<ScriptedPerson> ScriptedPerson::ParseJSON(const Engine::Json& node, Vaskor::Game* game) {
    std::shared_ptr<ScriptedPerson> person = ParseID(game, node["graph"]["specialID"].Text());
    person->FromJSON(node);
    return person;
}
