/*
 * Runs Migrate only on saves that Applies selects.
 */
#include "core/migrations/SaveMigration.h"

namespace Vaskor {

bool SaveMigration::Check(const Imbrel::VersionInfo& savedVersion, Engine::Json& saveRoot) {
    return Applies(savedVersion, saveRoot) ? Migrate(saveRoot) : true;
}

bool SaveMigration::Applies(const Imbrel::VersionInfo& savedVersion, const Engine::Json&) const {
    // Strictly older: a save at exactly the step's version passes unchanged.
    return savedVersion < version;
}

}  // namespace Vaskor
