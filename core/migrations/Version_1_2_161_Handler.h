#pragma once
// Saves older than 1.2 (161): every story character learns of the content
// decks in use, and the registry's state replaces "characters".

#include "core/migrations/SaveMigration.h"

namespace Vaskor {

class Game;

class Version_1_2_161_Handler : public SaveMigration {
public:
    explicit Version_1_2_161_Handler(Game* game) : SaveMigration({1, 2, 161}), game_(game) {}

protected:
    bool Migrate(Engine::Json& saveRoot) override;

private:
    Game* game_;
};

}  // namespace Vaskor
