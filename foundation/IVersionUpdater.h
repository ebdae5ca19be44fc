#pragma once
// One migration step of the save file: brings the save's JSON tree from an
// older version up to `version`. Steps are registered with
// VersionUpdateHandler, which runs them in order before the save is read.

#include "engine/Json.h"
#include "foundation/VersionInfo.h"

namespace Imbrel {

class IVersionUpdater {
public:
    virtual ~IVersionUpdater() = default;

    // When the saved version is older than `version`, changes the tree in
    // place. Returns false to refuse the save.
    virtual bool Check(const VersionInfo& savedVersion, Engine::Json& saveRoot) = 0;

    const VersionInfo version;  // the version this step migrates to

protected:
    explicit IVersionUpdater(VersionInfo target) : version(target) {}
};

}  // namespace Imbrel
