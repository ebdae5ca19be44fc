/*
 * Rebuilds the tutorials section in a fixed array, derives one flag, then replaces the whole
 * section in the tree.
 */
#include "core/migrations/Version_1_2_157_Handler.h"

#include <algorithm>
#include <array>

#include "core/Tutorials.h"
#include "engine/Log.h"
#include "engine/NumberText.h"

namespace Vaskor {

bool Version_1_2_157_Handler::Migrate(Engine::Json& saveRoot) {
    const Engine::Json& saved = saveRoot["tutorials"]["steps"];
    if (saved.Count() > static_cast<std::size_t>(Tutorials::kStepCount)) {
        Engine::Log::Warning("[Version_1_2_157_Handler] The save holds " +
                             Engine::FormatInt(static_cast<std::int64_t>(saved.Count())) +
                             " tutorial flags, more than this build knows. Ignoring the rest.");
    }
    // Starts all false, so steps the save lacks count as not played: with 12 saved flags, 0 to 11
    // are copied and 12 stays false.
    std::array<bool, Tutorials::kStepCount> flags{};
    const std::size_t copied = std::min(saved.Count(), flags.size());
    for (std::size_t i = 0; i < copied; ++i) flags[i] = saved[i].AsBool();
    // Overwrites index 13 with index 7, whatever the save held there.
    flags[static_cast<int>(Tutorials::Step::FirstNewSeason2)] = flags[static_cast<int>(Tutorials::Step::FirstNewSeason)];

    Engine::Json tutorials = Engine::Json::MakeObject();
    Engine::Json& steps = tutorials.Set("steps", Engine::Json::MakeArray());
    for (const bool flag : flags) steps.Add(flag);
    // Comes last because saved refers into the section being replaced.
    saveRoot.Set("tutorials", std::move(tutorials));
    return true;
}

}  // namespace Vaskor
