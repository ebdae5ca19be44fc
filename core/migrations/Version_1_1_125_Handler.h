#pragma once
// Saves older than 1.1 (125) cannot be upgraded: the step refuses them.

#include "core/migrations/SaveMigration.h"

namespace Vaskor {

class Version_1_1_125_Handler : public SaveMigration {
public:
    Version_1_1_125_Handler() : SaveMigration({1, 1, 125}) {}

protected:
    bool Migrate(Engine::Json& saveRoot) override;
};

}  // namespace Vaskor
