#pragma once
// The confession card as the situations see it: it shows a deed with its
// text and person, an authored story card, or a line without answers, and
// calls its one decision listener when the player swipes (false: punish,
// left; true: forgive, right). A new listener replaces the old one; an empty
// one clears it. The card calls a copy of the listener, so the listener may
// replace or clear it while it runs.
//
// The card itself belongs to the screens. Until the game root holds it,
// ConfessionCardHost keeps the card in play: none by default, and then the
// situations only log what they would show.

#include <functional>
#include <memory>
#include <string>

#include "engine/Routine.h"
#include "rules/IPerson.h"
#include "rules/SinData.h"

namespace ContentNodes {
class CardNode;
}
namespace Yarrik::Nodes {
class IDecisionNode;
}

namespace Vaskor {

class IConfessionCard {
public:
    using Callback = std::function<void(bool right)>;

    virtual ~IConfessionCard() = default;

    virtual void SetCallback(Callback callback) = 0;
    // A sin card: the row's answers, the deed's text, the person's face.
    virtual void Show(SinDataPtr row, const std::string& text, std::shared_ptr<IPerson> person) = 0;
    // An authored story card; the node becomes the card's active decision
    // node (its modifiers drive the gauge preview) once the show has begun.
    // The node belongs to its story and outlives the show.
    virtual void Show(ContentNodes::CardNode& node, std::shared_ptr<IPerson> person) = 0;
    // A line without answers; the card cannot be swiped until the next show
    // or reset.
    virtual void ShowBlocked(const std::string& text, std::shared_ptr<IPerson> person) = 0;
    // The decision node whose modifiers the gauge preview shows (a random
    // sin node after its sin was shown); null clears it.
    virtual void SetActiveDecision(Yarrik::Nodes::IDecisionNode* node) = 0;
    // Hides the card at once, dropping any drag or answer under way.
    virtual void Reset() = 0;
    // Reset, when the day or the season ends with someone at the confessional.
    virtual void Interrupt() { Reset(); }
    // Ends in the first frame in which the card is hidden (at once when it is).
    virtual Engine::Routine WaitCycle() = 0;
};

// The confession card in play; not owned.
class ConfessionCardHost {
public:
    static IConfessionCard* Get() { return Slot(); }
    static void Set(IConfessionCard* card) { Slot() = card; }

private:
    static IConfessionCard*& Slot() {
        static IConfessionCard* card = nullptr;
        return card;
    }
};

}  // namespace Vaskor
