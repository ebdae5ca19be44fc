#pragma once
// The registry of save migrations: an ordered list of steps that the save
// loader runs over the save's JSON tree before reading it. The list owns its
// steps and lives for the whole run. Main thread only.

#include <memory>

#include "engine/Json.h"
#include "foundation/IVersionUpdater.h"
#include "foundation/VersionInfo.h"

namespace Imbrel {

class VersionUpdateHandler {
public:
    // Appends the step; a null step is refused with a warning.
    static void Register(std::unique_ptr<IVersionUpdater> step);
    static void Clear();

    // Runs every step on the same tree in registration order. The first step
    // that refuses the save stops the chain and gives false; otherwise true
    // (also when no step is registered).
    static bool Check(const VersionInfo& savedVersion, Engine::Json& saveRoot);
};

}  // namespace Imbrel
