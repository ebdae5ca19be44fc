/*
 * Builds the ordered migration steps and hands them to the shared registry, which Check then runs
 * against a save tree. Initialize must come before Check, since it is what registers the steps.
 */
#include "core/VersionHandler.h"

#include "core/migrations/Version_1_1_125_Handler.h"
#include "core/migrations/Version_1_1_150_Handler.h"
#include "core/migrations/Version_1_2_157_Handler.h"
#include "core/migrations/Version_1_2_160_Handler.h"
#include "core/migrations/Version_1_2_161_Handler.h"
#include "foundation/VersionUpdateHandler.h"

namespace Vaskor {
namespace {
Game* root = nullptr;
}

void VersionHandler::Initialize(Game& game) {
    root = &game;
    // Without this, a second Initialize would register the steps again beside the old ones, which
    // act on the previous root.
    Imbrel::VersionUpdateHandler::Clear();
    for (auto& step : CreateSteps(&game)) Imbrel::VersionUpdateHandler::Register(std::move(step));
}

Game* VersionHandler::game() { return root; }

// The order matters: for a save older than 1.1 (150), that step writes tutorials 0 to 10 as
// played, and the 1.2 (157) step then derives FirstNewSeason2 from FirstNewSeason, which is step
// 7.
std::vector<std::unique_ptr<SaveMigration>> VersionHandler::CreateSteps(Game* game) {
    std::vector<std::unique_ptr<SaveMigration>> steps;
    steps.push_back(std::make_unique<Version_1_1_125_Handler>());
    steps.push_back(std::make_unique<Version_1_1_150_Handler>(game));
    steps.push_back(std::make_unique<Version_1_2_157_Handler>());
    steps.push_back(std::make_unique<Version_1_2_160_Handler>(game));
    steps.push_back(std::make_unique<Version_1_2_161_Handler>(game));
    return steps;
}

Imbrel::VersionInfo VersionHandler::SavedVersion(const Engine::Json& saveRoot) {
    return Imbrel::VersionInfo(saveRoot["version"].Text(), saveRoot["buildNumber"].AsInt());
}

bool VersionHandler::Check(Engine::Json& saveRoot) {
    return Imbrel::VersionUpdateHandler::Check(SavedVersion(saveRoot), saveRoot);
}

}  // namespace Vaskor
