#pragma once
// The base of the game's save migrations: a step applies to a save older
// than its version (and whatever else the step asks of the tree), and then
// rewrites the tree; a save it does not apply to is left alone and passes.

#include "engine/Json.h"
#include "foundation/IVersionUpdater.h"
#include "foundation/VersionInfo.h"

namespace Vaskor {

class SaveMigration : public Imbrel::IVersionUpdater {
public:
    // Migrate when Applies, else true.
    bool Check(const Imbrel::VersionInfo& savedVersion, Engine::Json& saveRoot) final;

    // Whether the step changes this save: by default when it is older than
    // the step's version.
    virtual bool Applies(const Imbrel::VersionInfo& savedVersion, const Engine::Json& saveRoot) const;

protected:
    explicit SaveMigration(Imbrel::VersionInfo target) : IVersionUpdater(target) {}
    // Rewrites the tree; false refuses the save.
    virtual bool Migrate(Engine::Json& saveRoot) = 0;
};

}  // namespace Vaskor
