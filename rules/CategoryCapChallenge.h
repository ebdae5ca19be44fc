#pragma once
// A category cap challenge: keep one deadly-sin category meter below
// (KeepBelow) or above (KeepAbove) a threshold, the threshold itself
// allowed, for a number of days or seasons.
//
// While it runs it listens to its meter (a change past the threshold fails
// it at once) and to the game's resolved situations (a Season challenge
// succeeds once the seasons held, counted from the point of the season it
// began at, reach its duration); the challenge manager passes it the
// clock's events (a Day challenge counts OnDayEnded down and succeeds when
// none are left; a duration of 0 or less succeeds at the first day end).
// It ends once: it stops listening, leaves the manager's caps, tells its
// node (its story bound to the game first) and raises onResult.
//
// Its cap lines on the gauge are opened through the game's presentation;
// they listen to onResult for their result animation and to onUnbound,
// raised when the challenge is dropped without a result (a new priest, a
// load), to go at once.

#include "core/GameTime.h"
#include "engine/Event.h"
#include "rules/DeadlySin.h"

class DeadlySinCategory;

namespace ContentNodes {
class CategoryCapChallengeNode;
}

namespace Vaskor {

class Game;
class ISituation;

class CategoryCapChallenge {
public:
    enum class StepUnit : int { None = 0, Day = 1, Season = 2 };
    enum class Requirement : int { None = 0, KeepBelow = 1, KeepAbove = 2 };

    explicit CategoryCapChallenge(Game* game) : game(game) {}
    CategoryCapChallenge(const CategoryCapChallenge&) = delete;
    CategoryCapChallenge& operator=(const CategoryCapChallenge&) = delete;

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
    // The result, true for success; raised once.
    Engine::Event<bool> onResult;
    // The challenge was dropped without a result.
    Engine::Event<> onUnbound;

    // A new challenge: the parameters, where in the season it begins, the
    // listening, and its cap lines shown with their entrance.
    void Setup(DeadlySin sin, StepUnit unit, int steps, Requirement rule, int line,
               ContentNodes::CategoryCapChallengeNode* startedBy);
    // A challenge read back from a save: the node's parameters, the saved
    // progress, the listening, and its cap lines shown without entrance.
    void Restore(ContentNodes::CategoryCapChallengeNode& startedBy, int steps, int initialSeason,
                 float initialPercent);

    void OnTimeEvent(GameTime::Event event);
    void OnSituationProcessed(const ISituation* situation);
    void OnCategoryChanged(const DeadlySinCategory* changed);
    // Stops listening and takes the cap lines away, without a result.
    void Unbind();
    void OnChallengeResult(bool success);

    // Whether the value keeps to the requirement.
    bool Allows(int value) const;
    // Whole seasons held since the start (Season challenges).
    int SeasonsElapsed() const;

private:
    void Bind(bool animateViews);

    Engine::Subscription situationDone_;
    Engine::Subscription categoryChanged_;
    bool ended_ = false;
};

}  // namespace Vaskor
