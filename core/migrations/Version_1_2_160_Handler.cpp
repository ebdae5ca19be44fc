#include "core/migrations/Version_1_2_160_Handler.h"

namespace Vaskor {

bool Version_1_2_160_Handler::Applies(const Imbrel::VersionInfo& savedVersion, const Engine::Json& saveRoot) const {
    return savedVersion < version && saveRoot["skins"]["activeSkin"].AsInt() == 0;
}

// The missions are initialised and loaded from the saved "missions"; past
// their first quest they are reset and their state replaces "missions".
// This build holds no missions yet, so there is nothing to start over.
bool Version_1_2_160_Handler::Migrate(Engine::Json&) { return true; }

}  // namespace Vaskor
