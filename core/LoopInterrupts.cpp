#include "core/LoopInterrupts.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/NumberText.h"

namespace Vaskor {

using Type = ScriptNodes::GameEventNode::Type;

LoopInterrupts::LoopInterrupts(Game* game) : game(game) {}

void LoopInterrupts::Schedule(const GameEventInterrupt& gei, Point point, const Callback& callback) {
    if (gei.type == Type::EndDay || gei.type == Type::EndGame || point == Point::Now) {
        PlayEvent(gei);
        return;
    }
    ListAt(point).push_back(gei);
    if (callback) callback();
}

void LoopInterrupts::PlayEvent(const GameEventInterrupt& gei) {
    if (!player) {
        Engine::Log::Warning("[LoopInterrupts] Nothing can play events yet; dropped: " + gei.ToText());
        return;
    }
    player(gei);
}

int LoopInterrupts::PeekRoutineCount(Point point) const {
    const auto found = std::find_if(events_.begin(), events_.end(), [point](const auto& e) { return e.first == point; });
    return found == events_.end() ? 0 : static_cast<int>(found->second.size());
}

std::vector<GameEventInterrupt>& LoopInterrupts::ListAt(Point point) {
    const auto found = std::find_if(events_.begin(), events_.end(), [point](const auto& e) { return e.first == point; });
    if (found != events_.end()) return found->second;
    return events_.emplace_back(point, std::vector<GameEventInterrupt>{}).second;
}

Engine::Json LoopInterrupts::ToJSON() const {
    Engine::Json points = Engine::Json::MakeArray();
    for (const auto& [point, list] : events_) {
        Engine::Json entries = Engine::Json::MakeArray();
        for (const GameEventInterrupt& gei : list) {
            Engine::Json entry = Engine::Json::MakeObject();
            entry.Set("type", "event");
            entry.Set("object", gei.ToText());
            entries.Add(std::move(entry));
        }
        Engine::Json saved = Engine::Json::MakeObject();
        saved.Set("point", static_cast<int>(point));
        saved.Set("routines", std::move(entries));
        points.Add(std::move(saved));
    }
    Engine::Json root = Engine::Json::MakeObject();
    root.Set("routines", std::move(points));
    return root;
}

void LoopInterrupts::FromJSON(const Engine::Json& node) {
    events_.clear();
    for (const Engine::Json& saved : node["routines"].Elements()) {
        const int point = saved["point"].AsInt();
        if (point < 0 || point >= kPointCount) {
            Engine::Log::Warning("[LoopInterrupts] Unknown loop point " + Engine::FormatInt(point) +
                                 "; its events are dropped.");
            continue;
        }
        std::vector<GameEventInterrupt> list;
        for (const Engine::Json& entry : saved["routines"].Elements()) {
            if (entry["type"].Text() != "event") {
                Engine::Log::Warning("[LoopInterrupts] Unrecognized object when deserializing.");
                continue;
            }
            list.push_back(GameEventInterrupt::FromText(entry["object"].Text()));
        }
        ListAt(static_cast<Point>(point)) = std::move(list);
    }
}

}  // namespace Vaskor
