/*
 * Plays a scripted person's card graph as a situation. Play hooks the confession card's answer to
 * this object, rewinds the graph and starts the person; later swipes and custom events are passed
 * on to that person. When the flow ends, EndFlow holds back the completion call while the person's
 * closing task is still running. A saved reference is turned back into a person by searching the
 * decks, which needs the game to be set first.
 */
#include "core/ScriptedSituation.h"

#include <stdexcept>
#include <utility>

#include "core/Game.h"
#include "core/GameDecks.h"
#include "core/IConfessionCard.h"
#include "core/SituationID.h"
#include "rules/ScriptedPerson.h"
#include "engine/Routine.h"
#include "story/CardGraph.h"
#include "story/IYarrikContext.h"

namespace Vaskor {

void ScriptedSituation::Initialize(Game* g, std::shared_ptr<ScriptedPerson> newPerson) {
    ISituation::Initialize(g);
    person = std::move(newPerson);
}

std::optional<std::string> ScriptedSituation::GetID() const {
    if (!person || !person->graph) return std::nullopt;
    return person->graph->name;
}

bool ScriptedSituation::IsPlayable() const { return person && person->graph; }

void ScriptedSituation::Play() {
    if (IConfessionCard* card = ConfessionCardHost::Get()) {
        // The card keeps a callback holding this object's address, so the situation must outlive
        // its use. It is set before the playable check, so it replaces the earlier callback even
        // when nothing is played.
        card->SetCallback([this](bool right) { OnPlayerDecision(right); });
    }
    if (!IsPlayable()) return;
    // The person may be the decks' shared object, whose graph can still stand where an earlier
    // play left it.
    person->graph->SetCurrent(person->graph->root());
    person->Begin();
    person->Play();
}

std::shared_ptr<IPerson> ScriptedSituation::GetPerson() const { return person; }

void ScriptedSituation::OnPlayerDecision(bool right) {
    if (person) person->OnPlayerDecision(right);
}

SituationID ScriptedSituation::AsSituationID() const { return person ? person->AsSituationRef() : SituationID{}; }

void ScriptedSituation::FromSituationID(const SituationID& sRef) {
    if (game && game->decks) {
        for (const std::shared_ptr<ScriptedPerson>& candidate : game->decks->scriptedPeople) {
            // Deck and name must both match, so graphs with the same name in different decks stay
            // distinct; the first match wins.
            if (candidate && candidate->graph && candidate->graph->deck == sRef.deckID.value_or("") &&
                candidate->graph->name == sRef.id.value_or("")) {
                person = candidate;
                return;
            }
        }
    }
    // Also reached when the game or its decks are not set.
    throw std::runtime_error("[SituationDealer] Cannot find ScriptedPerson: " + sRef.id.value_or(""));
}

IPerson::AudioClip ScriptedSituation::GetMumble() const {
    return person ? person->GetVoice(nullptr, true) : IPerson::AudioClip();
}

// Compares graph addresses, not names; a null graph never matches, and the story plays no part.
bool ScriptedSituation::PlaysFlow(const Yarrik::Graph* graph, const Yarrik::Story* /*story*/) const {
    return graph && person && person->graph.get() == graph;
}

namespace {

// Both arguments are held by value because the routine goes on after EndFlow has returned.
Engine::Routine WaitForTask(Engine::RoutineHandle task, std::function<void()> done) {
    while (task.IsRunning()) co_await Engine::NextFrame();
    if (done) done();
}

}  // namespace

void ScriptedSituation::EndFlow(std::function<void()> done) {
    Yarrik::IYarrikContext* host = person && person->graph ? person->graph->context() : nullptr;
    Engine::RoutineHost* runner = host ? host->GetRunner() : nullptr;
    // Waiting needs a runner from the graph's context; without one, done is called at once even if
    // the task is still running.
    if (person && person->postPersonTask.IsRunning() && runner) {
        runner->Start(WaitForTask(person->postPersonTask, std::move(done)));
        return;
    }
    if (done) done();
}

std::optional<bool> ScriptedSituation::HandleCustomEvent(const std::string& eventID) {
    if (!person) return std::nullopt;
    return person->OnEvent(eventID);
}

}  // namespace Vaskor
