#pragma once
// The confession card as the situations see it: it shows a deed with its
// text and person, and calls its one decision listener when the player
// swipes (false: punish, left; true: forgive, right). A new listener
// replaces the old one; an empty one clears it. The card calls a copy of the
// listener, so the listener may replace or clear it while it runs.
//
// The card itself belongs to the screens. Until the game root holds it,
// ConfessionCardHost keeps the card in play: none by default, and then the
// situations only log what they would show.

#include <functional>
#include <memory>
#include <string>

#include "rules/IPerson.h"
#include "rules/SinData.h"

namespace Vaskor {

class IConfessionCard {
public:
    using Callback = std::function<void(bool right)>;

    virtual ~IConfessionCard() = default;

    virtual void SetCallback(Callback callback) = 0;
    virtual void Show(SinDataPtr row, const std::string& text, std::shared_ptr<IPerson> person) = 0;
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
