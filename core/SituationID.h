#pragma once
// The saved reference from which a dealable situation is built again: its
// type, deck, id, base bucket weight and payload (a sin reference or a
// stage name). Two references are distinct objects even when their fields
// are equal.
//
// JSON, keys in order: "type" (int), "deckID", "id" (only when present),
// "baseWeight" (int), "payload" (only when present). A type outside the
// enum warns and reads as Random.

#include <optional>
#include <string>

#include "core/ISituation.h"
#include "engine/Json.h"

namespace Vaskor {

struct SituationID {
    ISituation::Type type = ISituation::Type::Random;
    std::optional<std::string> deckID;
    std::optional<std::string> id;
    int baseWeight = 0;
    std::optional<std::string> payload;

    Engine::Json ToJSON() const;
    static SituationID FromJSON(const Engine::Json& node);
};

}  // namespace Vaskor
