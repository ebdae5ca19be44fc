#include "rules/CategoryCapChallenge.h"

#include "core/Game.h"
#include "rules/DeadlySins.h"

namespace Vaskor {

void CategoryCapChallenge::Setup(DeadlySin sin, StepUnit unit, int steps, Requirement rule, int line,
                                 ContentNodes::CategoryCapChallengeNode* startedBy) {
    category = game && game->sins ? game->sins->GetCategoryByType(sin) : nullptr;
    stepUnit = unit;
    duration = steps;
    requirement = rule;
    threshold = line;
    node = startedBy;
    season_initialSeason = game && game->time ? game->time->GetCurrentSeason() : 0;
    season_initialPercentCompleted = game ? game->ComputeSeasonCompletedPercent() : 0;
}

}  // namespace Vaskor
