/*
 * Refuses each save it applies to with a warning, leaving the tree as it was.
 */
#include "core/migrations/Version_1_1_125_Handler.h"

#include "engine/Log.h"

namespace Vaskor {

bool Version_1_1_125_Handler::Migrate(Engine::Json&) {
    Engine::Log::Warning("[Version_1_1_125_Handler] A save older than 1.1 (125) cannot be upgraded.");
    return false;
}

}  // namespace Vaskor
