#pragma once
// Saves older than 1.2 (160) whose active skin is the first (0): missions
// that had moved past their first quest start over.

#include "core/migrations/SaveMigration.h"

namespace Vaskor {

class Game;

class Version_1_2_160_Handler : public SaveMigration {
public:
    explicit Version_1_2_160_Handler(Game* game) : SaveMigration({1, 2, 160}), game_(game) {}

    // Older than 1.2 (160) and "skins"."activeSkin" is 0.
    bool Applies(const Imbrel::VersionInfo& savedVersion, const Engine::Json& saveRoot) const override;

protected:
    bool Migrate(Engine::Json& saveRoot) override;

private:
    Game* game_;
};

}  // namespace Vaskor
