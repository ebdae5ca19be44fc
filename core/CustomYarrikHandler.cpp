/*
 * Turns story events into actions on the game and answers whether the node that raised the event
 * may carry on. The untyped Handle sorts events by their dynamic type and passes them to the typed
 * overloads, which reach the purse, meters, clock, decks and situations through the one game
 * pointer. Some effects finish later: a callback card or an impersonation continues its node from
 * a stored callback, and a flow's end may resolve its situation only after the flow's own closing
 * step. Managers tested through Has may be absent, in which case the gap is logged and the effect
 * skipped.
 */
#include "core/CustomYarrikHandler.h"

#include <algorithm>
#include <memory>
#include <typeinfo>

#include "core/CallbackEngine.h"
#include "core/Game.h"
#include "core/GameDecks.h"
#include "core/GameLoop.h"
#include "core/IConfessionCard.h"
#include "core/IConfessionary.h"
#include "core/IFlowSituation.h"
#include "core/ISituationHandler.h"
#include "core/MagicPotionResupply.h"
#include "core/RandomSituation.h"
#include "core/Settlement.h"
#include "core/SituationDealer.h"
#include "core/StorySituation.h"
#include "core/UsageTracker.h"
#include "engine/Log.h"
#include "rules/BonusManager.h"
#include "rules/DeadlySinCategory.h"
#include "rules/DeadlySins.h"
#include "rules/NameManager.h"
#include "rules/Purse.h"
#include "rules/Sin.h"
#include "rules/StoryPerson.h"
#include "story/CallbackCardNode.h"
#include "story/CardNode.h"
#include "story/CastNodes.h"
#include "story/ContentEvents.h"
#include "story/Graph.h"
#include "story/PromiseEvent.h"
#include "story/PurseSubscriptionNode.h"
#include "story/QuestNodes.h"
#include "story/RandomSinNode.h"
#include "story/ScriptEvents.h"
#include "story/Story.h"
#include "story/StoryCard.h"

namespace Vaskor {

namespace {

// An empty callback replaces whichever listener is registered, so this must run before a next
// situation can register its own.
void ClearDecisionListener() {
    if (IConfessionCard* card = ConfessionCardHost::Get()) card->SetCallback({});
}

}  // namespace

// The cast gives the event its concrete type, and that type selects the overload. A new kind needs
// both a line here and its own overload: with the line alone, Handle(*e) would convert back to
// IYarrikEvent& and call this function again without end.
bool CustomYarrikHandler::Handle(Yarrik::IYarrikEvent& event) {
    if (auto* e = dynamic_cast<ContentNodes::CardNodeEvent*>(&event)) return Handle(*e);
    if (auto* e = dynamic_cast<CallbackCardEvent*>(&event)) return Handle(*e);
    if (auto* e = dynamic_cast<ScriptNodes::GameEventEvent*>(&event)) return Handle(*e);
    if (auto* e = dynamic_cast<FlowNodes::PromiseEvent*>(&event)) return Handle(*e);
    if (auto* e = dynamic_cast<ContentNodes::SubscriptionEvent*>(&event)) return Handle(*e);
    if (auto* e = dynamic_cast<ScriptNodes::TimeEvent*>(&event)) return Handle(*e);
    if (auto* e = dynamic_cast<ScriptNodes::StringEvent*>(&event)) return Handle(*e);
    if (auto* e = dynamic_cast<ContentNodes::ConfessionViewEvent*>(&event)) return Handle(*e);
    if (auto* e = dynamic_cast<ContentNodes::ImpersonateEvent*>(&event)) return Handle(*e);
    if (auto* e = dynamic_cast<Yarrik::FlowEndEvent*>(&event)) return Handle(*e);
    if (auto* e = dynamic_cast<QuestNodes::DeckEvent*>(&event)) return Handle(*e);
    Engine::Log::Warning(std::string("[CustomYarrikHandler] Unhandled type of event: ") + typeid(event).name());
    return false;
}

bool CustomYarrikHandler::Handle(ContentNodes::CardNodeEvent& event) {
    if (!Has(game->sins.get(), "sin meters")) return true;
    const auto& names = ContentNodes::CardNode::idxToCategoryName;
    // Bounded by both sizes, so a short modifier list is not read past its end and surplus entries
    // are ignored.
    const std::size_t count = std::min<std::size_t>(event.modifiers.size(), ContentNodes::CardNode::kModifierCount);
    for (std::size_t p = 0; p < count; ++p) {
        const int value = event.modifiers[p];
        if (value == 0) continue;
        // The index decides the target. With seven category names, modifiers[6] moves the last
        // meter and modifiers[7] is booked as gold. A name without a category is passed over.
        if (p < names.size()) {
            if (DeadlySinCategory* category = game->sins->GetCategoryByOldId(names[p])) category->Delta(value);
        } else if (Has(game->purse.get(), "purse")) {
            game->purse->AddTransaction(event.receipt, value, "", false);
        }
    }
    DeadlySinCategory* category = nullptr;
    // Checked only after the whole card is booked, so a later modifier can still pull a meter back
    // before an ending is decided.
    const std::string ending = game->sins->EndGameAvailable(category);
    if (ending.empty()) return true;
    if (Has(game->loop.get(), "day loop")) game->loop->EndGame(ending, category);
    return false;
}

bool CustomYarrikHandler::Handle(CallbackCardEvent& event) {
    ContentNodes::CallbackCardNode* node = event.node;
    if (!node) return false;
    // The line is shown before the wait starts, so it is on the card even when the id turns out to
    // be unknown.
    if (IConfessionCard* card = ConfessionCardHost::Get()) card->ShowBlocked(node->line, ActivePerson());
    // The node is captured as a bare pointer and must still exist when the wait completes.
    if (game->callbacks.DoCall(node->callbackID, [node] { node->CallbackFulfilled(); })) return true;
    Engine::Log::Warning("[CustomYarrikHandler] Unhandled callback call: " + node->callbackID);
    return false;
}

bool CustomYarrikHandler::Handle(ContentNodes::ConfessionViewEvent& event) {
    std::shared_ptr<IPerson> person = event.person;
    if (!person) person = ActivePerson();
    if (event.cardNode) {
        if (IConfessionCard* card = ConfessionCardHost::Get()) card->Show(*event.cardNode, person);
        return true;
    }
    // The sin is null when the event has no sin node, the node no situation, or the situation no
    // sin. The event then shows nothing but still answers true.
    const std::shared_ptr<Sin> sin =
        event.sinNode && event.sinNode->situation ? event.sinNode->situation->GetSin() : nullptr;
    if (!sin) {
        Engine::Log::Warning("[CustomYarrikHandler] RandomSituation doesn't have sin.");
        return true;
    }
    if (IConfessionCard* card = ConfessionCardHost::Get()) {
        static const NameManager noNames;
        const NameManager& names =
            game->settlement && game->settlement->names() ? *game->settlement->names() : noNames;
        card->Show(sin->data, RandomSituation::PreprocessSin(sin->description(), names), person);
        // Showing clears the active node: the sin node drives the preview from now.
        card->SetActiveDecision(event.sinNode);
    }
    return true;
}

bool CustomYarrikHandler::Handle(ContentNodes::ImpersonateEvent& event) {
    ContentNodes::ImpersonateNode* node = event.node;
    Yarrik::Graph* graph = node ? node->graph() : nullptr;
    Yarrik::Story* story = graph ? graph->parentStory : nullptr;
    if (!story || node->characterIdx < 0 || node->characterIdx >= static_cast<int>(story->characters.size())) {
        Engine::Log::Warning("[CustomYarrikHandler] Cannot impersonate: the node has no story or no such character.");
        return true;
    }
    // Set before the person is looked at, so the story's current character changes even when the
    // cast entry holds nobody.
    story->currentCharacter = node->characterIdx;
    std::shared_ptr<IPerson> person = story->characters[node->characterIdx].person;
    IConfessionary* confessionary = game->confessionary;
    if (!confessionary || !person) {
        node->OnCharacterSwitched();
        return true;
    }
    // The confessionary has one listener, so the present one is copied here and put back once the
    // new person has entered.
    IConfessionary::Callback kept = confessionary->callback();
    confessionary->RegisterCallback([confessionary, kept, node](IConfessionary::Event entered) {
        // Other events leave this temporary listener in place; only the entry ends the swap.
        if (entered != IConfessionary::Event::PersonEntered) return;
        // Registering the kept listener destroys this one: work on copies.
        IConfessionary* scene = confessionary;
        IConfessionary::Callback restored = kept;
        ContentNodes::ImpersonateNode* switched = node;
        // The kept listener goes back before the node continues. Should the node raise another
        // impersonation at once, that one then keeps the real listener and not this temporary one.
        scene->RegisterCallback(std::move(restored));
        switched->OnCharacterSwitched();
    });
    // Called after the registration, so an entry reported during this call is still heard.
    confessionary->BringIn(std::move(person));
    return true;
}

bool CustomYarrikHandler::Handle(ScriptNodes::GameEventEvent& event) {
    if (Has(game->loop.get(), "day loop")) game->loop->interrupts.Schedule(event.interrupt, event.iPoint, event.callback);
    return true;
}

bool CustomYarrikHandler::Handle(FlowNodes::PromiseEvent& event) {
    if (Has(game->situations.get(), "situation dealer")) game->situations->promises().AddPromise(event.promise);
    return true;
}

bool CustomYarrikHandler::Handle(ContentNodes::SubscriptionEvent& event) {
    if (Has(game->purse.get(), "purse")) game->purse->AddSubscription(event.subscription);
    return true;
}

bool CustomYarrikHandler::Handle(ScriptNodes::TimeEvent& event) {
    if (Has(game->time.get(), "clock")) game->time->SetPaused(event.paused);
    return true;
}

bool CustomYarrikHandler::Handle(ScriptNodes::StringEvent& event) {
    const std::string& id = event.eventID;
    if (id == "advanceInsightLevel") {
        if (Has(game->bonuses.get(), "bonus manager")) game->bonuses->AdvanceInsightLevel();
        return true;
    }
    if (id == "buyChloroform") {
        if (Has(game->purse.get(), "purse")) game->purse->DeltaChloroform(5);
        MagicPotionResupply::Schedule(game);
        return true;
    }
    if (id == "heartsPayment") {
        HeartsPayment();
        return true;
    }
    if (id == "tutorialSwapBalance") {
        // The swap routine is only started here, not waited for; without a registered view the
        // event counts as handled.
        if (const auto& swap = game->callbacks.views.swapThumbViewWithWait) game->Start(swap());
        return true;
    }
    ISituation* active = game->situationHandler ? game->situationHandler->active.get() : nullptr;
    if (auto* flow = dynamic_cast<IFlowSituation*>(active)) {
        // An empty answer means the flow does not know the name, which leads to the warning below.
        // A false answer is the flow's own decision and is returned as it is.
        if (std::optional<bool> answer = flow->HandleCustomEvent(id)) return *answer;
    }
    Engine::Log::Warning("[CustomYarrikHandler] Unhandled event: " + id);
    return false;
}

bool CustomYarrikHandler::Handle(Yarrik::FlowEndEvent& event) {
    ISituationHandler* handler = game->situationHandler;
    // A shared copy, because resolving may make the handler let go of the situation while it is
    // still used here.
    std::shared_ptr<ISituation> active = handler ? handler->active : nullptr;
    if (!active) {
        ClearDecisionListener();
        return true;
    }
    // Another story's silent run, or a second report of this flow's end:
    // the situation in play is not this end's to resolve.
    IFlowSituation* flow = nullptr;
    if (auto* storySituation = dynamic_cast<StorySituation*>(active.get())) {
        // Resolved at once below, so a repeated end finds it gone.
        const StoryCard* card = storySituation->story.get();
        // The null checks matter: without them an end that carries no story would match a card
        // that has none.
        if (!event.story || !card || card->story.get() != event.story) return true;
    } else if ((flow = dynamic_cast<IFlowSituation*>(active.get()))) {
        if (flow->flowEnded || !flow->PlaysFlow(event.graph, event.story)) return true;
        // Set before EndFlow, which may resolve later; a second report in the meantime stops at
        // the check above.
        flow->flowEnded = true;
    } else {
        return true;
    }
    // Cleared before the resolution: resolving may already start the next
    // situation, which registers a listener of its own.
    ClearDecisionListener();
    // Told before the resolution, as a confession's end is: resolving may
    // save at once, and the save must hold what the listeners counted.
    game->onSituationDone.Invoke(active.get());
    Game* g = game;
    // Holds its own share of the situation and no pointer to this handler, so it can be run after
    // this function has returned. The situation handler is looked up when it runs, so the one
    // bound at that moment receives the result.
    auto resolve = [g, active] {
        if (g->situationHandler) g->situationHandler->OnSituationResolved(active.get());
    };
    if (flow)
        flow->EndFlow(resolve);
    else
        resolve();
    return true;
}

bool CustomYarrikHandler::Handle(QuestNodes::DeckEvent& event) {
    // Refused before anything is looked up, so other actions touch neither decks nor interrupts.
    if (event.action != QuestNodes::DeckTrigger::DeckAction::Add) return false;
    if (!Has(game->decks.get(), "decks")) return true;
    const DeckPtr deck = game->decks->FindDeck(event.name);
    if (!deck) {
        // Unlocking warns about the unknown name.
        game->decks->UnlockDeck(event.name);
        return true;
    }
    // Stops a repeated unlock before it can schedule a second announcement for the same deck.
    if (deck->isInUse) {
        Engine::Log::Warning("[CustomYarrikHandler] Deck " + deck->name + " already in use.");
        return true;
    }
    if (deck->name == "Hamlet") {
        if (game->tracker) game->tracker->SendParishUpgrade(*game, deck->name);
    } else if (Has(game->loop.get(), "day loop")) {
        // Only queued here: the deck is unlocked below at once, while the announcement waits for
        // the situation's end. The deck's name is the id it is announced under.
        GameEventInterrupt announce;
        announce.type = deck->IsGrowthDeck() ? ScriptNodes::GameEventNode::Type::ParishUpgrade
                                             : ScriptNodes::GameEventNode::Type::Improvement;
        announce.id = deck->name;
        game->loop->interrupts.Schedule(announce, LoopInterruptPoint::SituationEnd);
    }
    game->decks->UnlockDeck(deck->name);
    return true;
}

void CustomYarrikHandler::HeartsPayment() {
    if (Has(game->purse.get(), "purse")) {
        // Without a bonus manager the cost is 0 and a transaction of 0 is still added; a cost of
        // 30 is booked as -30.
        const int cost = game->bonuses ? game->bonuses->heartsCelebrationCost : 0;
        game->purse->AddTransaction("Celebration of Hearts", -cost, "", false);
    }
    if (!Has(game->sins.get(), "sin meters")) return;
    // The meters are set, not shifted: one at 80 and one at 10 both end at 50. This happens even
    // when there was no purse to pay from.
    for (const auto& category : game->sins->categories())
        if (category) category->Set(50);
}

std::shared_ptr<IPerson> CustomYarrikHandler::ActivePerson() const {
    const ISituationHandler* handler = game->situationHandler;
    return handler && handler->active ? handler->active->GetPerson() : nullptr;
}

// Takes a plain pointer so that managers of different types share one check. The caller chooses
// the answer for a missing one: a promise without a dealer still answers true and the story goes
// on.
bool CustomYarrikHandler::Has(const void* manager, const std::string& what) const {
    if (!manager) Engine::Log::Warning("[CustomYarrikHandler] No " + what + " to handle the event.");
    return manager != nullptr;
}

}  // namespace Vaskor
