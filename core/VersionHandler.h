#pragma once
// The save migrations: the registry of steps that bring an older save's
// tree up to this build before its sections are read. Initialize fills the
// registry (Imbrel::VersionUpdateHandler) with the five steps in version
// order; Check reads the saved version and runs them.
//
// Saved version: "version" (text "major.minor") and "buildNumber" (int);
// a text that is not two integers joined by a point reads as 0.0 (0),
// older than every build, which the first step refuses.

#include <memory>
#include <vector>

#include "core/migrations/SaveMigration.h"
#include "engine/Json.h"
#include "foundation/VersionInfo.h"

namespace Vaskor {

class Game;

class VersionHandler {
public:
    // Remembers the root, clears the registry and registers the steps
    // 1.1 (125), 1.1 (150), 1.2 (157), 1.2 (160), 1.2 (161).
    static void Initialize(Game& game);
    // The root given to Initialize; null before.
    static Game* game();
    // The five steps in registration order, acting on the given root.
    static std::vector<std::unique_ptr<SaveMigration>> CreateSteps(Game* game);

    // The version a save tree was written by.
    static Imbrel::VersionInfo SavedVersion(const Engine::Json& saveRoot);
    // Runs every registered step on the tree, in order; false as soon as one
    // refuses the save.
    static bool Check(Engine::Json& saveRoot);
};

}  // namespace Vaskor
