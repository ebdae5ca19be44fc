/*
 * Owns the priest's running challenges, passes them the clock's events and turns them into save
 * data and back. The lists can change while they are being walked, because telling a node its
 * result runs story code, so the loops that tell nodes or caps work on swapped-out or copied
 * lists. Saving writes progress and a reference to the story node, not the challenge's rules.
 * Loading therefore has to resolve the node first and takes the requirements from it.
 */
#include "rules/ChallengeManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/Game.h"
#include "engine/Log.h"
#include "rules/CategoryCapChallenge.h"
#include "rules/ConfessionChallenge.h"
#include "rules/Sin.h"
#include "rules/SinCardDealer.h"
#include "story/ChallengeNodes.h"
#include "story/StoryNodeRef.h"

namespace Vaskor {

namespace {

// The node of that kind a saved reference leads to; null when none.
template <typename Node>
Node* ResolveNode(const Game* game, const Engine::Json& saved) {
    if (!saved.IsObject()) return nullptr;
    Yarrik::StoryNodeRef ref;
    ref.FromJSON(saved);
    // Null covers both a reference that leads nowhere and one that leads to a node of another
    // kind, so callers need a single check.
    return dynamic_cast<Node*>(ref.Resolve(game));
}

// The node's reference; none (GetRef warns) outside a story.
void SetNodeRef(Engine::Json& record, const ContentNodes::IChallengeNode* node) {
    if (!node) return;
    if (const auto ref = node->GetRef()) record.Set("nodeRef", ref->ToJSON());
}

}  // namespace

ChallengeManager::ChallengeManager(Game* g) : game(g), confessionChallengeData(g) {}

ChallengeManager::~ChallengeManager() {
    // Other holders of the shared pointers may keep a cap alive after the manager, so its
    // subscriptions are ended here and not left to its destructor.
    for (const auto& cap : categoryCaps) cap->Unbind();
}

void ChallengeManager::OnTimeEvent(GameTime::Event event) {
    if (event == GameTime::Event::OnDayWillEnd) {
        // Taken out first: a story that hears of its failure may set the
        // priest a new preemption, which waits for the next day.
        std::vector<ContentNodes::PreemptChallengeNode*> failed;
        std::swap(failed, preemptions);
        for (ContentNodes::PreemptChallengeNode* node : failed) {
            if (!node) continue;
            // The node gets its game before the result, since its story acts on that result.
            if (game) node->BindStory(*game);
            node->OnChallengeResult(false);
        }
    }
    // A copy: a challenge that ends leaves the list.
    const std::vector<std::shared_ptr<CategoryCapChallenge>> caps = categoryCaps;
    // The copy is taken after the preemptions have failed, so a cap started by one of their
    // stories already hears this event. One started by a cap's own result waits for the next
    // event. The copied pointers also keep a cap alive until its handler has returned.
    for (const auto& cap : caps) cap->OnTimeEvent(event);
}

void ChallengeManager::Reset() {
    preemptions.clear();
    activeConfessionChallenges.clear();
    std::vector<std::shared_ptr<CategoryCapChallenge>> caps;
    // The member list is empty before the first onUnbound is raised, so a listener that looks at
    // the manager finds no caps, and the local list keeps each one alive through its Unbind.
    std::swap(caps, categoryCaps);
    for (const auto& cap : caps) cap->Unbind();
}

std::shared_ptr<ConfessionChallenge> ChallengeManager::FindRunningConfessionChallenge(const std::string& id) const {
    for (const auto& challenge : activeConfessionChallenges) {
        if (challenge && challenge->id == id && !challenge->isFinished) return challenge;
    }
    return nullptr;
}

std::shared_ptr<ConfessionChallenge> ChallengeManager::FindConfessionChallenge(const std::string& id) const {
    // Two challenges can share an id while a finished one waits for its banner and a new one
    // already runs. The running one is preferred so that answers reach it and not the decided one.
    if (auto running = FindRunningConfessionChallenge(id)) return running;
    for (const auto& challenge : activeConfessionChallenges) {
        if (challenge && challenge->id == id) return challenge;
    }
    return nullptr;
}

void ChallengeManager::OnBannerShown(const std::string& id) {
    // A running challenge with the same id stays, since a banner is scheduled after each counted
    // answer and not just the deciding one.
    std::erase_if(activeConfessionChallenges,
                  [&id](const auto& challenge) { return challenge && challenge->id == id && challenge->isFinished; });
}

Engine::Json ChallengeManager::ToJSON() const {
    Engine::Json pending = Engine::Json::MakeArray();
    for (const ContentNodes::PreemptChallengeNode* node : preemptions) {
        if (!node) continue;
        // A preemption is nothing but its node, so one without a reference has nothing to save and
        // is left out.
        if (const auto ref = node->GetRef()) pending.Add(ref->ToJSON());
    }

    Engine::Json confessions = Engine::Json::MakeArray();
    for (const auto& challenge : activeConfessionChallenges) {
        Engine::Json record = Engine::Json::MakeObject();
        record.Set("id", challenge->id);
        // A record without a reference is still written, but LoadConfession rejects it because the
        // node is required there.
        SetNodeRef(record, challenge->node);
        record.Set("forgiveCount", challenge->forgiveness);
        record.Set("punishCount", challenge->punishment);
        record.Set("sins", challenge->sinDealer->ToJSON());
        confessions.Add(std::move(record));
    }

    Engine::Json caps = Engine::Json::MakeArray();
    for (const auto& cap : categoryCaps) {
        Engine::Json record = Engine::Json::MakeObject();
        SetNodeRef(record, cap->node);
        record.Set("duration", cap->duration);
        record.Set("initialSeason", cap->season_initialSeason);
        record.Set("initialSeasonPercent", cap->season_initialPercentCompleted);
        caps.Add(std::move(record));
    }

    Engine::Json root = Engine::Json::MakeObject();
    root.Set("preemptions", std::move(pending));
    root.Set("confessions", std::move(confessions));
    root.Set("caps", std::move(caps));
    return root;
}

void ChallengeManager::FromJSON(const Engine::Json& root) {
    // Old caps are unbound before new ones bind, so the cap lines and subscriptions of the
    // previous state do not mix with the loaded ones.
    Reset();
    for (const Engine::Json& entry : root["preemptions"].Elements()) LoadPreemption(entry);
    for (const Engine::Json& entry : root["confessions"].Elements()) {
        try {
            // LoadConfession adds to the list as its last step, so an entry that throws leaves
            // nothing half built behind.
            LoadConfession(entry);
        } catch (const std::exception& error) {
            Engine::Log::Warning(std::string("[ChallengeManager] Cannot load confession challenge: ") + error.what());
        }
    }
    for (const Engine::Json& entry : root["caps"].Elements()) {
        try {
            LoadCap(entry);
        } catch (const std::exception& error) {
            Engine::Log::Warning(std::string("[ChallengeManager] Cannot load cap challenge: ") + error.what());
        }
    }
}

void ChallengeManager::LoadPreemption(const Engine::Json& entry) {
    auto* node = ResolveNode<ContentNodes::PreemptChallengeNode>(game, entry);
    if (!node) {
        Engine::Log::Warning("[ChallengeManager] Cannot load preemption challenge.");
        return;
    }
    preemptions.push_back(node);
}

void ChallengeManager::LoadConfession(const Engine::Json& entry) {
    auto challenge = std::make_shared<ConfessionChallenge>(game);
    challenge->id = entry["id"].Text();
    challenge->node = ResolveNode<ContentNodes::ConfessionChallengeNode>(game, entry["nodeRef"]);
    if (!challenge->node) throw std::runtime_error("Cannot find ConfessionChallengeNode.");
    // Negative saved counts are raised to 0; a count of -2 would otherwise demand two extra
    // answers.
    challenge->forgiveness = std::max(0, entry["forgiveCount"].AsInt());
    challenge->punishment = std::max(0, entry["punishCount"].AsInt());

    const auto& tables = confessionChallengeData.challenges();
    const auto rows = tables.find(challenge->id);
    if (rows == tables.end()) throw std::runtime_error("Cannot find challenge sin data.");
    Game* owner = game;
    const std::vector<SinDataPtr>& table = rows->second;
    // The save holds only row ids for the cards. Each sin is built anew from this challenge's
    // table, and an id the table no longer has gives null.
    challenge->sinDealer->FromJSON(entry["sins"], [owner, &table](const Engine::Json& card) -> SinPtr {
        const int rowId = card["id"].AsInt();
        const auto row = std::find_if(table.begin(), table.end(), [rowId](const SinDataPtr& r) { return r->id == rowId; });
        if (row == table.end()) return nullptr;
        return std::make_shared<Sin>(owner, *row);
    });

    // Saved between its deciding answer and its banner: it stays decided.
    if (challenge->IsFulfilled() || challenge->IsFailed()) {
        // Neither flag is in the save; both are worked out from the counts and the node's
        // requirements, which is why the node is resolved earlier. OnChallengeCompleted is not
        // used here, because it would tell the node its result again.
        challenge->isFinished = true;
        challenge->succeeded = challenge->IsFulfilled();
    }
    activeConfessionChallenges.push_back(std::move(challenge));
}

void ChallengeManager::LoadCap(const Engine::Json& entry) {
    auto* node = entry.Has("nodeRef")
                     ? ResolveNode<ContentNodes::CategoryCapChallengeNode>(game, entry["nodeRef"])
                     : nullptr;
    if (!node) throw std::runtime_error("Cannot find CategoryCapChallengeNode.");
    auto cap = std::make_shared<CategoryCapChallenge>(game);
    // Listed before Restore starts the listening, so a result that comes at any point after that
    // finds the cap here and can remove it.
    categoryCaps.push_back(cap);
    cap->Restore(*node, entry["duration"].AsInt(), entry["initialSeason"].AsInt(),
                 entry["initialSeasonPercent"].AsFloat());
}

}  // namespace Vaskor
