#pragma once
// Saves older than 1.2 (157): the tutorial flags become the fourteen of
// this build, copied by index; the second new-season tutorial counts as
// played when the first one was.

#include "core/migrations/SaveMigration.h"

namespace Vaskor {

class Version_1_2_157_Handler : public SaveMigration {
public:
    Version_1_2_157_Handler() : SaveMigration({1, 2, 157}) {}

protected:
    bool Migrate(Engine::Json& saveRoot) override;
};

}  // namespace Vaskor
