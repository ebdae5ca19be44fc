#pragma once
// The running challenges of the priest: the active confession challenges
// (which the challenge situations look up by id), the category caps, the
// tavern preemptions waiting for the priest, and the challenge sin tables.
// The story's challenge nodes add to these lists; the challenges take
// themselves out when they end (a finished confession challenge once its
// banner has been shown).
//
// The clock's events reach it before the dealer and the day loop: when the
// day is about to end, every pending preemption fails (the list is emptied
// before the first story hears of it, so a story may set a new one for the
// next day); then every cap challenge hears the event.
//
// The save section "challenges", keys in order: "preemptions" (the nodes'
// references), "confessions" ([{"id", "nodeRef", "forgiveCount",
// "punishCount", "sins"}]), "caps" ([{"nodeRef", "duration",
// "initialSeason", "initialSeasonPercent"}]). Reading resets the manager
// first; an entry that cannot be restored is left out with a warning and
// the others load. A confession challenge read back whose counts already
// decide it stays finished, so its pending banner drops it.

#include <memory>
#include <string>
#include <vector>

#include "core/GameTime.h"
#include "engine/Json.h"
#include "rules/ConfessionChallengesData.h"

namespace ContentNodes {
class PreemptChallengeNode;
}

namespace Vaskor {

class CategoryCapChallenge;
class ConfessionChallenge;
class Game;

class ChallengeManager {
public:
    explicit ChallengeManager(Game* game);
    // Unbinds the caps, so their lines leave the gauges.
    ~ChallengeManager();
    ChallengeManager(const ChallengeManager&) = delete;
    ChallengeManager& operator=(const ChallengeManager&) = delete;

    Game* game;
    // The pending preemptions, in the order they started; each node belongs
    // to its story and outlives the entry. The tavern tells them as
    // PreemptChallengeWhisper (IWhisper).
    std::vector<ContentNodes::PreemptChallengeNode*> preemptions;
    ConfessionChallengesData confessionChallengeData;
    std::vector<std::shared_ptr<ConfessionChallenge>> activeConfessionChallenges;
    std::vector<std::shared_ptr<CategoryCapChallenge>> categoryCaps;

    void OnTimeEvent(GameTime::Event event);
    // Empty lists; the caps are unbound, pending preemptions are not told.
    void Reset();

    // The first active confession challenge of that id that is still
    // running, else the first of that id; null when none.
    std::shared_ptr<ConfessionChallenge> FindConfessionChallenge(const std::string& id) const;
    // The first running one of that id; null when none.
    std::shared_ptr<ConfessionChallenge> FindRunningConfessionChallenge(const std::string& id) const;
    // The banner of that challenge has been shown: a finished challenge of
    // that id leaves the active list.
    void OnBannerShown(const std::string& id);

    Engine::Json ToJSON() const;
    void FromJSON(const Engine::Json& root);

private:
    void LoadPreemption(const Engine::Json& entry);
    void LoadConfession(const Engine::Json& entry);
    void LoadCap(const Engine::Json& entry);
};

}  // namespace Vaskor
