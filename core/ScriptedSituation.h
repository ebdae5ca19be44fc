#pragma once
// A scripted person in the confessional, played from its card graph: every
// play starts at the graph's root, runs silently to the first card and shows
// it; each swipe goes to the graph, and the situation ends when the graph's
// flow ends (the story event handler calls EndFlow, then reports it
// resolved). Named events the handler does not know go to the person.
//
// FromSituationID finds the person among the content decks' scripted people
// by the graph's deck and name, and raises std::runtime_error
// "[SituationDealer] Cannot find ScriptedPerson: <id>" when none matches.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/IFlowSituation.h"
#include "core/ISituation.h"

class ScriptedPerson;

namespace Vaskor {

class ScriptedSituation : public ISituation, public IFlowSituation {
public:
    ScriptedSituation() : ISituation(Type::Scripted) { result = Result::SpecialEvent; }

    std::shared_ptr<ScriptedPerson> person;

    using ISituation::Initialize;
    void Initialize(Game* g, std::shared_ptr<ScriptedPerson> newPerson);

    std::optional<std::string> GetID() const override;
    void Play() override;
    std::shared_ptr<IPerson> GetPerson() const override;
    void OnPlayerDecision(bool right) override;
    SituationID AsSituationID() const override;
    void FromSituationID(const SituationID& sRef) override;
    IPerson::AudioClip GetMumble() const override;
    bool IsPlayable() const override;

    bool PlaysFlow(const Yarrik::Graph* graph, const Yarrik::Story* story) const override;
    // Calls done once the person's post-person task has finished (at once
    // without one), waiting on the graph host's runner.
    void EndFlow(std::function<void()> done) override;
    std::optional<bool> HandleCustomEvent(const std::string& eventID) override;
};

}  // namespace Vaskor
