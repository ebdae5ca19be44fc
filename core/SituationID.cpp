/*
 * Writes a situation reference to JSON and reads it back, keeping an absent deck, id or payload
 * distinct from an empty one.
 */
#include "core/SituationID.h"

#include "engine/Log.h"

namespace Vaskor {
namespace {

std::optional<std::string> ReadText(const Engine::Json& node, const char* key) {
    if (!node.Has(key)) return std::nullopt;
    return node[key].Text();
}

}  // namespace

Engine::Json SituationID::ToJSON() const {
    Engine::Json node = Engine::Json::MakeObject();
    // Stored as the enumerator's number, so reordering the enum would change the meaning of
    // existing saves.
    node.Set("type", static_cast<int>(type));
    if (deckID) node.Set("deckID", *deckID);
    if (id) node.Set("id", *id);
    node.Set("baseWeight", baseWeight);
    if (payload) node.Set("payload", *payload);
    return node;
}

SituationID SituationID::FromJSON(const Engine::Json& node) {
    SituationID ref;
    int type = node["type"].AsInt();
    // Deed serves as the highest valid number; a type placed after it would be read as Random
    // unless this bound moves too.
    if (type >= 0 && type <= static_cast<int>(ISituation::Type::Deed)) {
        ref.type = static_cast<ISituation::Type>(type);
    } else {
        Engine::Log::Warning("[SituationID] Unknown situation type " + std::to_string(type) + ". Read as Random.");
    }
    ref.deckID = ReadText(node, "deckID");
    ref.id = ReadText(node, "id");
    ref.baseWeight = node["baseWeight"].AsInt();
    ref.payload = ReadText(node, "payload");
    return ref;
}

}  // namespace Vaskor
