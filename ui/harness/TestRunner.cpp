/*
 * Runs one story or special person and reports to the view. A run sets special or story, begins
 * the content and plays it; events come back through OnEvent, which logs or shows them, and
 * OnDecisionTaken carries the player's answer in. A flow end clears the running pointer, and this
 * can happen inside a call still under way, so the run and decision methods hold their own copy
 * and check the member again afterwards.
 */
#include "ui/harness/TestRunner.h"

#include "engine/Log.h"
#include "rules/Purse.h"
#include "rules/ScriptedPerson.h"
#include "rules/StoryPerson.h"
#include "story/CardGraph.h"
#include "story/CastNodes.h"
#include "story/ContentEvents.h"
#include "story/EvalEngine.h"
#include "story/Graph.h"
#include "story/PromiseEvent.h"
#include "story/PurseSubscriptionNode.h"
#include "story/ScriptEvents.h"
#include "story/Story.h"
#include "story/StoryCard.h"
#include "story/TextPreprocessor.h"
#include "ui/harness/ITestDisplay.h"

namespace Vaskor {

// The play count is set only for a story; a special person gets just the coins and the first-run
// flag, the latter as 1 or 0.
void TestRunner::AttachConstants(Yarrik::EvalEngine& engine) {
    engine.SetConstant("Coins", coins);
    engine.SetConstant("FirstRun", firstRun ? 1 : 0);
    if (story) engine.SetConstant("timesPlayed", story->timesPlayed);
}

void TestRunner::AttachWildcards(Yarrik::TextPreprocessor& preprocessor) {
    preprocessor.wildcards["fatherName"] = fatherName;
    preprocessor.wildcards["lastDeathReason"] = "Unknown reason of death for your predecessor.";
    preprocessor.wildcards["currentMission"] = "You have no immediate goal... just try to be nice.";
}

// True means the event was dealt with, even if only by a log line; a type not listed here gives
// false.
bool TestRunner::OnEvent(Yarrik::IYarrikEvent& event) {
    if (dynamic_cast<ContentNodes::CardNodeEvent*>(&event)) {
        Log("Decision taken");
        return true;
    }
    if (auto* e = dynamic_cast<ScriptNodes::GameEventEvent*>(&event)) {
        Log("GameEventInterrupt " + e->interrupt.ToText());
        // The interrupt itself is not played: the story goes on at once.
        if (e->callback) e->callback();
        return true;
    }
    if (dynamic_cast<FlowNodes::PromiseEvent*>(&event)) {
        Log("PromiseEvent");
        return true;
    }
    if (auto* e = dynamic_cast<ContentNodes::SubscriptionEvent*>(&event)) {
        Log("Subscription added: " + e->subscription.name);
        return true;
    }
    if (auto* e = dynamic_cast<ScriptNodes::TimeEvent*>(&event)) {
        Log(std::string("TimeEvent: Paused=") + (e->paused ? "True" : "False"));
        return true;
    }
    if (auto* e = dynamic_cast<ScriptNodes::StringEvent*>(&event)) {
        Log("StringEvent: " + e->eventID);
        return true;
    }
    if (auto* e = dynamic_cast<ContentNodes::ImpersonateEvent*>(&event)) {
        ContentNodes::ImpersonateNode* node = e->node;
        Yarrik::Graph* graph = node ? node->graph() : nullptr;
        Yarrik::Story* cast = graph ? graph->parentStory : nullptr;
        // With two characters 0 and 1 pass; -1 and 2 are logged and the current speaker stays as
        // it was.
        if (!cast || node->characterIdx < 0 || node->characterIdx >= static_cast<int>(cast->characters.size())) {
            Log("Cannot impersonate: the node has no story or no such character.");
            return true;
        }
        // Set before the node is told of the switch, so that the new speaker is already current by
        // then.
        cast->currentCharacter = node->characterIdx;
        if (view) view->SetPerson(cast->characters[static_cast<std::size_t>(node->characterIdx)].person.get());
        node->OnCharacterSwitched();
        return true;
    }
    if (auto* e = dynamic_cast<ContentNodes::ConfessionViewEvent*>(&event)) {
        if (!e->cardNode) {
            Log("A random sin would be confessed here.");
        } else if (view) {
            const std::shared_ptr<IPerson> person = ActivePerson();
            view->Populate(person.get(), *e->cardNode);
        }
        return true;
    }
    if (dynamic_cast<Yarrik::FlowEndEvent*>(&event)) {
        if (special) {
            OnScriptedPersonDone();
        } else if (story) {
            OnStoryFinished();
        }
        return true;
    }
    return false;
}

void TestRunner::OnLog(const std::string& message) { Log(message); }

void TestRunner::RunSpecial(const std::shared_ptr<CardGraph>& graph) {
    if (!graph) return;
    graph->Reset();
    // Kept here: the flow may end, and clear `special`, while the person plays.
    const std::shared_ptr<ScriptedPerson> person = ScriptedPerson::FromID(graph->name);
    special = person;
    person->Initialize(this, graph);
    person->Begin();
    // Begin may already have ended the flow, in which case the person is not played.
    if (special == person) person->Play();
    // Null once the play is over, which empties the list instead of leaving old variables on show.
    ShowVariables(special ? &graph->NodeEvaluator() : nullptr);
}

void TestRunner::RunStory(const std::shared_ptr<Yarrik::Story>& played) {
    if (!played) return;
    played->Reset(false);
    // Kept here: the flow may end, and clear `story`, while the card plays.
    const auto card = std::make_shared<StoryCard>();
    story = card;
    card->Initialize(this, played);
    // Counted per story object: 1 on the first play, 2 on the next. Set before Bind and Begin, so
    // constants attached from then on carry this play's number.
    card->timesPlayed = ++playCounts_[played.get()];
    played->Bind(this);
    card->Begin();
    // The card can also mark its flow as ended while it is still the current story, so both are
    // checked.
    if (story == card && !card->flowEnded) card->Play();
    ShowVariables(story ? &played->evaluator : nullptr);
}

void TestRunner::OnDecisionTaken(bool right) {
    // The copy keeps the person alive if the decision ends the flow and clears the member, which
    // is then read again to see whether the play goes on.
    if (const std::shared_ptr<ScriptedPerson> person = special) {
        person->OnPlayerDecision(right);
        ShowVariables(special && special->graph ? &special->graph->NodeEvaluator() : nullptr);
        return;
    }
    if (const std::shared_ptr<StoryCard> card = story) {
        card->OnPlayerDecision(right);
        ShowVariables(story && story->story ? &story->story->evaluator : nullptr);
    }
}

void TestRunner::OnScriptedPersonDone() {
    special.reset();
    if (view) view->OnPlayEnded();
    ShowVariables(nullptr);
}

void TestRunner::OnStoryFinished() {
    // The story is told first, while the card still leads to it; the card is let go before the
    // view hears, so the runner holds no story by then.
    if (story && story->story) story->story->OnFlowEnded();
    story.reset();
    if (view) view->OnPlayEnded();
    ShowVariables(nullptr);
}

void TestRunner::Log(const std::string& message) const {
    if (view) view->DoLog(message);
}

void TestRunner::ShowVariables(const Yarrik::EvalEngine* engine) const {
    if (view) view->ShowVariables(engine);
}

// Null when nothing plays, which the view shows as nobody.
std::shared_ptr<IPerson> TestRunner::ActivePerson() const {
    if (special) return special;
    return story ? story->character() : nullptr;
}

}  // namespace Vaskor
