#pragma once
// Saves older than 1.1 (150): the tutorials before Employees count as
// played (the saved flags are dropped), the "Wife" story moves to the
// "Hamlet" deck and the "Ace of Spades" story is gone, both in the decks'
// story cards and in the dealer's bucket.

#include "core/migrations/SaveMigration.h"

namespace Vaskor {

class Game;

class Version_1_1_150_Handler : public SaveMigration {
public:
    // The game's tutorial flags get the played steps when it has them.
    explicit Version_1_1_150_Handler(Game* game) : SaveMigration({1, 1, 150}), game_(game) {}

protected:
    bool Migrate(Engine::Json& saveRoot) override;

private:
    Game* game_;
};

}  // namespace Vaskor
