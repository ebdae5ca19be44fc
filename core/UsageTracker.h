#pragma once
// What the game reports of its use: the game opening, a season ending, the
// parish growing, and a priest's death. The game root holds the process's
// tracker (Game::tracker) but does not own it; without one nothing is
// reported. Reporting never fails the game: whatever the tracker does with
// an event (send it, queue it, drop it) stays inside it.

#include <string>

namespace Vaskor {

class Game;

class UsageTracker {
public:
    virtual ~UsageTracker() = default;

    virtual void SendGameOpenEvent() = 0;
    // Reads the season that is ending: sent before the season advances.
    virtual void SendSeasonEnd(const Game& game) = 0;
    virtual void SendParishUpgrade(const Game& game, const std::string& upgrade) = 0;
    virtual void SendDeathEvent(const Game& game, const std::string& deathReason) = 0;
};

}  // namespace Vaskor
