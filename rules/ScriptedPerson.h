#pragma once
// A person whose confession is a card graph: a small authored story of its
// own, with the person's record, portrait and draw weight carried by the
// graph. The base of the special cards.
//
// Saved as {"type": "specialPerson", "graph": the graph's record, which
// carries "specialID", the graph's asset name}. Loading finds the graph by
// that name among the content decks and throws std::runtime_error
// "[ScriptedPerson] Cannot find CardGraph for: ID" when none has it.
//
// The special cards have classes of their own, chosen by the graph's asset
// name (FromID): "Killer", "travellingCircus" and "Town Crier".
//
// postPersonTask is work the person still does after its graph has ended
// (the town crier's popup): the scripted situation waits for it before the
// next person comes.

#include <memory>
#include <string>

#include "core/SituationID.h"
#include "engine/RoutineHost.h"
#include "rules/IPerson.h"

namespace Vaskor {
class CardGraph;
class Game;
}  // namespace Vaskor

class ScriptedPerson : public IPerson {
public:
    std::shared_ptr<Vaskor::CardGraph> graph;
    Engine::RoutineHandle postPersonTask;

    using IPerson::Initialize;
    // Binds the graph, keeps the context, takes the graph's character record,
    // initialises the graph and resets it.
    void Initialize(Yarrik::IYarrikContext* context, std::shared_ptr<Vaskor::CardGraph> graph);

    // The graph's character portrait when set, else the base's.
    Sprite GetPortrait() const override;

    Engine::Json ToJSON() const override;
    // With a graph, restores it from "graph".
    void FromJSON(const Engine::Json& root) override;

    // Fresh graph variables: "stage" = 0.
    virtual void Reset();
    // Binds the graph to the context and runs it to its first decision.
    virtual void Begin();
    // Triggers the graph's current node.
    virtual void Play();
    virtual void OnPlayerDecision(bool forgiven);
    // A named event raised by the graph; the base handles none.
    virtual bool OnEvent(const std::string& eventID);
    // Called when the person has entered the confessional.
    virtual void HandleAchievableStatus();

    // {Scripted, deck = the graph's deck, id = its name, weight = its initial weight}.
    Vaskor::SituationID AsSituationRef() const;

    // The class for a special id; a plain ScriptedPerson for any other.
    static std::shared_ptr<ScriptedPerson> FromID(const std::string& id);
    // FromID, then the card graph of that id among the decks; throws when none.
    static std::shared_ptr<ScriptedPerson> ParseID(Vaskor::Game* game, const std::string& id);
    // As ParseID with the id "graph"/"specialID" of the node, then FromJSON.
    static std::shared_ptr<ScriptedPerson> ParseJSON(const Engine::Json& node, Vaskor::Game* game);
};
