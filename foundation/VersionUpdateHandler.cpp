/*
 * Holds migration steps in one list and runs them in turn over a save's tree, each step seeing
 * what the earlier ones left there.
 */
#include "foundation/VersionUpdateHandler.h"

#include <utility>
#include <vector>

#include "engine/Log.h"

namespace Imbrel {
namespace {

std::vector<std::unique_ptr<IVersionUpdater>>& Updaters() {
    static std::vector<std::unique_ptr<IVersionUpdater>> updaters;
    return updaters;
}

}  // namespace

void VersionUpdateHandler::Register(std::unique_ptr<IVersionUpdater> step) {
    if (!step) {
        Engine::Log::Warning("[VersionUpdateHandler] Cannot register an empty migration step");
        return;
    }
    Updaters().push_back(std::move(step));
}

void VersionUpdateHandler::Clear() { Updaters().clear(); }

bool VersionUpdateHandler::Check(const VersionInfo& savedVersion, Engine::Json& saveRoot) {
    for (const auto& step : Updaters()) {
        // A refusal undoes nothing: changes that earlier steps made to saveRoot remain when false
        // is returned.
        if (!step->Check(savedVersion, saveRoot)) return false;
    }
    return true;
}

}  // namespace Imbrel
