#pragma once
// The game's side of the story engine: every event a story node raises
// reaches the game root (IYarrikContext::OnEvent) and is handled here. The
// handler recognises the event's kind, acts on the game (category meters and
// gold, the confession card, tutorial waits, interrupts, promises,
// subscriptions, the clock, named game actions, the end of a situation, deck
// unlocks) and answers whether the node may go on. It keeps no state between
// events.
//
// A flow's end resolves only the active situation that plays that flow, and
// only once; before the situation is reported resolved, the confession
// card's decision listener is cleared, so the next situation's listener is
// never the one cleared, and the game's situation-done notification is
// raised, so a save made by the resolution holds what its listeners count.

#include <memory>
#include <string>

#include "story/IYarrikEvent.h"

class CallbackCardEvent;
class IPerson;

namespace ContentNodes {
class CardNodeEvent;
class ConfessionViewEvent;
class ImpersonateEvent;
class SubscriptionEvent;
}  // namespace ContentNodes

namespace FlowNodes {
class PromiseEvent;
}

namespace QuestNodes {
class DeckEvent;
}

namespace ScriptNodes {
class GameEventEvent;
class StringEvent;
class TimeEvent;
}  // namespace ScriptNodes

namespace Vaskor {

class Game;

class CustomYarrikHandler {
public:
    explicit CustomYarrikHandler(Game* game) : game(game) {}

    // The dispatcher: the event's kind decides the typed handler; an event
    // of another kind is refused with a warning.
    bool Handle(Yarrik::IYarrikEvent& event);

    // Books a card's effects (7 category deltas, then gold with the receipt
    // as comment); false when the meters now bring an ending about, which
    // then ends the priesthood.
    bool Handle(ContentNodes::CardNodeEvent& event);
    // Shows the callback card's line as written, without answers, for the
    // active situation's person, and starts the wait its id names, which
    // continues the node when done; false, with a warning, for an id the
    // callback engine does not know.
    bool Handle(CallbackCardEvent& event);
    // Shows a random-sin node's sin on the confession card, for the event's
    // person or the active situation's.
    bool Handle(ContentNodes::ConfessionViewEvent& event);
    // In the node's own story, the node's cast entry becomes the current
    // character and that person is brought in; the node goes on once the
    // person has entered (at once when there is no confessionary, or no
    // person in that entry).
    bool Handle(ContentNodes::ImpersonateEvent& event);
    // Queues the deferred game event at its point (or plays it at once).
    bool Handle(ScriptNodes::GameEventEvent& event);
    // Hands the promise to the dealer.
    bool Handle(FlowNodes::PromiseEvent& event);
    // Adds the subscription to the purse (which refuses a bad period).
    bool Handle(ContentNodes::SubscriptionEvent& event);
    // Pauses or resumes the clock.
    bool Handle(ScriptNodes::TimeEvent& event);
    // "advanceInsightLevel", "buyChloroform", "heartsPayment",
    // "tutorialSwapBalance"; any other name is the active situation's to
    // answer (a scripted person's), or refused with a warning.
    bool Handle(ScriptNodes::StringEvent& event);
    // Ends the active situation when it plays the flow that ended; with no
    // active situation only clears the card's decision listener.
    bool Handle(Yarrik::FlowEndEvent& event);
    // Puts a deck into play, announcing it with a ParishUpgrade (a growth
    // deck) or Improvement interrupt at the situation's end ("Hamlet" goes in
    // unannounced); a deck already in play is only warned about. false for an
    // action other than Add.
    bool Handle(QuestNodes::DeckEvent& event);

    Game* game;

private:
    void HeartsPayment();
    // The active situation's person; null without one.
    std::shared_ptr<IPerson> ActivePerson() const;
    // Whether the manager exists; warns when it does not.
    bool Has(const void* manager, const std::string& what) const;
};

}  // namespace Vaskor
