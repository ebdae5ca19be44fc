#pragma once
// The sin tables of the confession challenges: every table
// "ConfessionChallenges/<id>.csv" is the challenge <id>, each row a deed in
// the deck sin-table columns whose deck is the challenge id. The tables are
// read on first use (their rows need the game's categories); a table that
// cannot be read is left out with a warning.

#include <map>
#include <string>
#include <vector>

#include "rules/ISin.h"
#include "rules/SinData.h"

namespace Vaskor {

class Game;

class ConfessionChallengesData {
public:
    explicit ConfessionChallengesData(Game* game) : game(game) {}

    Game* game;

    // One new sin per row of the challenge's table, in table order; empty
    // for an id without a table.
    std::vector<SinPtr> CreateSins(const std::string& challengeId);
    // The rows by challenge id.
    const std::map<std::string, std::vector<SinDataPtr>>& challenges();

private:
    void Load();

    bool loaded_ = false;
    std::map<std::string, std::vector<SinDataPtr>> challenges_;
};

}  // namespace Vaskor
