#pragma once
// A category cap challenge: keep one deadly-sin category meter below or
// above a threshold for a number of days or seasons. Its starting story node
// sets it up (Setup) and adds it to the challenge manager's caps; Setup
// records where in the season the challenge began. Watching the meter,
// counting the days and seasons, the cap views and the result come with the
// challenges themselves.

#include "rules/DeadlySin.h"

class DeadlySinCategory;

namespace ContentNodes {
class CategoryCapChallengeNode;
}

namespace Vaskor {

class Game;

class CategoryCapChallenge {
public:
    enum class StepUnit : int { None = 0, Day = 1, Season = 2 };
    enum class Requirement : int { None = 0, KeepBelow = 1, KeepAbove = 2 };

    explicit CategoryCapChallenge(Game* game) : game(game) {}

    // The watched meter; null when the game has none for the category.
    DeadlySinCategory* category = nullptr;
    StepUnit stepUnit = StepUnit::None;
    // Days still to hold (Day), or seasons to hold (Season).
    int duration = 0;
    Requirement requirement = Requirement::None;
    int threshold = 0;
    // The clock's season, and the share of it heard, at the start.
    int season_initialSeason = 0;
    float season_initialPercentCompleted = 0;
    // The story node that started it; it outlives the challenge.
    ContentNodes::CategoryCapChallengeNode* node = nullptr;
    Game* game;

    void Setup(DeadlySin sin, StepUnit unit, int steps, Requirement rule, int line,
               ContentNodes::CategoryCapChallengeNode* startedBy);
};

}  // namespace Vaskor
