#pragma once
// The counters of the current season for the season-end statistics page:
// people confessed (forgiven or punished), forgiven, punished, stories
// played and special events played. Bound to the root, it counts every
// situation reported done (Game::onSituationDone). The save section is
// "seasonStats".

#include "engine/Event.h"
#include "engine/Json.h"

namespace Vaskor {

class Game;
class ISituation;

class SeasonStats {
public:
    // Subscribes OnSituationResolved to the root's onSituationDone;
    // binding again replaces the earlier subscription.
    void Bind(Game& game);
    void Unbind(Game& game);

    // Counts the situation by its result; a Pending one warns.
    void OnSituationResolved(const ISituation& situation);
    // Every counter back to 0.
    void OnNewSeasonStart();

    // The five counters in this order; a missing key reads as 0, and reading
    // an absent (null) section changes nothing.
    Engine::Json ToJSON() const;
    void FromJSON(const Engine::Json& node);

    int peopleConfessed = 0;
    int peopleForgiven = 0;
    int peoplePunished = 0;
    int storiesPlayed = 0;
    int specialEventsPlayed = 0;

private:
    Game* game_ = nullptr;
    Engine::Subscription subscription_;
};

}  // namespace Vaskor
