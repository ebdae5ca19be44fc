/*
 * Writes a deferred event as a compact JSON string and rebuilds it from one. The kind travels as
 * its integer value, so renumbering the enum would change the meaning of texts already saved.
 */
#include "core/GameEventInterrupt.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/NumberText.h"

namespace Vaskor {

using Type = ScriptNodes::GameEventNode::Type;

std::string GameEventInterrupt::ToText() const {
    Engine::Json record = Engine::Json::MakeObject();
    record.Set("type", static_cast<int>(type));
    record.Set("id", id);
    record.Set("triggersEnding", triggersEnding);
    record.Set("endingId", endingId);
    return record.ToText();
}

GameEventInterrupt GameEventInterrupt::FromText(std::string_view text) {
    const Engine::Json::ParseResult parsed = Engine::Json::ParseText(text);
    if (!parsed || !parsed.value->IsObject()) {
        Engine::Log::Warning("[GameEventInterrupt] Unreadable event: " + std::string(text));
        return {};
    }
    const Engine::Json& record = *parsed.value;
    GameEventInterrupt gei;
    const int type = record["type"].AsInt();
    // The range is checked before the cast, so a number outside the enum never becomes a Type. In
    // the other branch gei.type keeps its default None, while the id and ending fields below are
    // still read.
    if (type >= 0 && type < ScriptNodes::GameEventNode::kTypeCount) {
        gei.type = static_cast<Type>(type);
    } else {
        Engine::Log::Warning("[GameEventInterrupt] Unknown event type " + Engine::FormatInt(type) + "; read as None.");
    }
    gei.id = record["id"].Text();
    gei.triggersEnding = record["triggersEnding"].AsBool();
    gei.endingId = record["endingId"].Text();
    return gei;
}

}  // namespace Vaskor
