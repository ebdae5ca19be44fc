/*
 * Runs one cap on a sin meter from its start or reload to a single result. Setup and Restore fill
 * the same fields and both finish in Bind, which subscribes to the meter and to resolved
 * situations. After that the day count or the season count can end it with success, and a meter
 * change past the threshold with failure. These paths meet in OnChallengeResult, where ended_ lets
 * only the first result through.
 */
#include "rules/CategoryCapChallenge.h"

#include <algorithm>
#include <memory>

#include "core/Game.h"
#include "engine/Log.h"
#include "rules/ChallengeManager.h"
#include "rules/DeadlySinCategory.h"
#include "rules/DeadlySins.h"
#include "story/ChallengeNodes.h"

namespace Vaskor {

void CategoryCapChallenge::Setup(DeadlySin sin, StepUnit unit, int steps, Requirement rule, int line,
                                 ContentNodes::CategoryCapChallengeNode* startedBy) {
    category = game && game->sins ? game->sins->GetCategoryByType(sin) : nullptr;
    stepUnit = unit;
    duration = steps;
    requirement = rule;
    threshold = line;
    node = startedBy;
    // SeasonsElapsed measures from this pair, so both are taken at the same moment.
    season_initialSeason = game && game->time ? game->time->GetCurrentSeason() : 0;
    season_initialPercentCompleted = game ? game->ComputeSeasonCompletedPercent() : 0;
    Bind(true);
}

void CategoryCapChallenge::Restore(ContentNodes::CategoryCapChallengeNode& startedBy, int steps, int initialSeason,
                                   float initialPercent) {
    node = &startedBy;
    category = game && game->sins ? game->sins->GetCategoryByType(startedBy.category) : nullptr;
    // The save carries only progress; unit, requirement and threshold come from the node, so a cap
    // cannot be restored without one.
    stepUnit = startedBy.stepUnit;
    requirement = startedBy.requirement;
    threshold = startedBy.threshold;
    duration = steps;
    season_initialSeason = initialSeason;
    season_initialPercentCompleted = initialPercent;
    Bind(false);
}

void CategoryCapChallenge::Bind(bool animateViews) {
    if (!game) return;
    situationDone_ = game->onSituationDone.Subscribe([this](ISituation* done) { OnSituationProcessed(done); });
    if (category) {
        // Without a meter no value can break the cap, and only the day or season count can still
        // end it.
        categoryChanged_ =
            category->onValueChanged.Subscribe([this](DeadlySinCategory* changed) { OnCategoryChanged(changed); });
    } else {
        Engine::Log::Warning("[CategoryCapChallenge] The game has no meter for the challenged category.");
    }
    game->presentation().ShowCapLines(*this, animateViews);
}

void CategoryCapChallenge::OnTimeEvent(GameTime::Event event) {
    if (ended_ || event != GameTime::Event::OnDayEnded || stepUnit != StepUnit::Day) return;
    --duration;
    if (duration <= 0) OnChallengeResult(true);
}

int CategoryCapChallenge::SeasonsElapsed() const {
    if (!game || !game->time) return 0;
    int elapsed = game->time->GetCurrentSeason() - season_initialSeason;
    // A season counts only once its starting share is reached again. Begun in season 2 at share
    // 0.4, the cap has held 4 - 2 - 1 = 1 season in season 4 at 0.3, and 2 from 0.4 on.
    if (game->ComputeSeasonCompletedPercent() < season_initialPercentCompleted) --elapsed;
    return elapsed;
}

void CategoryCapChallenge::OnSituationProcessed(const ISituation* /*situation*/) {
    if (ended_ || stepUnit != StepUnit::Season) return;
    if (SeasonsElapsed() >= duration) OnChallengeResult(true);
}

bool CategoryCapChallenge::Allows(int value) const {
    switch (requirement) {
        case Requirement::KeepBelow:
            return value <= threshold;
        case Requirement::KeepAbove:
            return value >= threshold;
        case Requirement::None:
            break;
    }
    return true;
}

void CategoryCapChallenge::OnCategoryChanged(const DeadlySinCategory* changed) {
    if (ended_) return;
    if (changed != category) {
        Engine::Log::Warning("[CategoryCapChallenge] This is very bad... a meter it does not watch reached it.");
        return;
    }
    // The value is judged only when the meter reports a change. This call stays last because the
    // challenge may be gone when it returns.
    if (changed && !Allows(changed->value())) OnChallengeResult(false);
}

void CategoryCapChallenge::Unbind() {
    situationDone_.Reset();
    categoryChanged_.Reset();
    onUnbound.Invoke();
}

void CategoryCapChallenge::OnChallengeResult(bool success) {
    if (ended_) return;
    // Set before anything is told, so a meter change or day end caused by the node's story cannot
    // produce a second result.
    ended_ = true;
    situationDone_.Reset();
    categoryChanged_.Reset();

    // Kept alive here: leaving the caps may drop the last owner.
    std::shared_ptr<CategoryCapChallenge> keep;
    if (game && game->challenges) {
        auto& caps = game->challenges->categoryCaps;
        const auto found = std::find_if(caps.begin(), caps.end(), [this](const auto& cap) { return cap.get() == this; });
        if (found != caps.end()) {
            keep = *found;
            caps.erase(found);
        }
    }

    if (node) {
        if (game) node->BindStory(*game);
        node->OnChallengeResult(success);
    } else {
        Engine::Log::Warning("[CategoryCapChallenge] No bound node!");
    }
    onResult.Invoke(success);
}

}  // namespace Vaskor
