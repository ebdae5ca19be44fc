#pragma once
// A deferred game event: a letter, a popup, an improvement, an end of day,
// an ending, a parish upgrade, a burning on the stake or a challenge banner.
// Sins and stories schedule them with the day loop's interrupts.
//
// Its text form is the compact JSON object the save embeds as a string:
// {"type":7,"id":"burn_on_stake","triggersEnding":false,"endingId":""}.
// Reading it back is forgiving: missing keys read as 0, false or empty, and
// a type outside the known kinds reads as None with a warning.

#include <string>
#include <string_view>

#include "story/GameEventNode.h"

namespace Vaskor {

struct GameEventInterrupt {
    ScriptNodes::GameEventNode::Type type = ScriptNodes::GameEventNode::Type::None;
    std::string id;
    bool triggersEnding = false;
    std::string endingId;

    std::string ToText() const;
    // The record of such a text; a text that is not a JSON object gives an
    // empty record (type None) with a warning.
    static GameEventInterrupt FromText(std::string_view text);

    friend bool operator==(const GameEventInterrupt&, const GameEventInterrupt&) = default;
};

}  // namespace Vaskor
