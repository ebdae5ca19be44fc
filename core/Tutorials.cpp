/*
 * Keeps one flag per tutorial step, indexed by the step's number, and copies the flags to and from
 * the save. Complete sets flags and IsPlayed reads them, both guarded by InRange.
 */
#include "core/Tutorials.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/NumberText.h"
#include "telemetry/Cheats.h"

namespace Vaskor {
namespace {

// Count is itself a Step value, so 14 must fail here: the valid indexes are 0 to 13.
bool InRange(Tutorials::Step step) {
    const int index = static_cast<int>(step);
    return index >= 0 && index < Tutorials::kStepCount;
}

}  // namespace

bool Tutorials::IsPlayed(Step step) const {
    // Checked before the range, so with the switch on even an invalid step counts as played.
    if (Cheats::disableTutorials) return true;
    return InRange(step) && steps[static_cast<std::size_t>(step)];
}

void Tutorials::Complete(Step step) {
    if (!InRange(step)) {
        Engine::Log::Warning("[Tutorials] No tutorial step " + Engine::FormatInt(static_cast<int>(step)) + ".");
        return;
    }
    steps[static_cast<std::size_t>(step)] = true;
}

Engine::Json Tutorials::ToJSON() const {
    Engine::Json node = Engine::Json::MakeObject();
    Engine::Json& list = node.Set("steps", Engine::Json::MakeArray());
    // Writes the raw flags rather than IsPlayed, which keeps the developer switch out of the save.
    for (const bool played : steps) list.Add(played);
    return node;
}

void Tutorials::FromJSON(const Engine::Json& node) {
    const Engine::Json& saved = node["steps"];
    if (saved.Count() > steps.size()) {
        Engine::Log::Warning("[Tutorials] The save holds " + Engine::FormatInt(static_cast<std::int64_t>(saved.Count())) +
                             " tutorial flags, more than this build knows. Ignoring the rest.");
    }
    // With 10 saved flags, steps 0 to 9 are overwritten and 10 to 13 keep their values; with 16,
    // only the first 14 are copied.
    const std::size_t count = std::min(saved.Count(), steps.size());
    for (std::size_t i = 0; i < count; ++i) steps[i] = saved[i].AsBool();
}

}  // namespace Vaskor
