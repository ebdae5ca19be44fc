/*
 * Keeps situations drawn ahead of time in a queue that Replenish fills from the dealer's Draw and
 * GetNext empties from the front. Saves hold references, from which the dealer makes the
 * situations again.
 */
#include "core/SituationPreDraw.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/Game.h"
#include "core/SituationDealer.h"
#include "core/SituationID.h"
#include "engine/Log.h"

namespace Vaskor {

SituationPtr SituationPreDraw::GetNext() {
    if (queue.empty()) return nullptr;
    SituationPtr head = std::move(queue.front());
    queue.pop_front();
    return head;
}

void SituationPreDraw::Replenish() {
    Game* game = dealer ? dealer->game : nullptr;
    if (!game) return;
    // A draw can take a person out of the confession pool, so the season's end is tested again
    // before each one.
    while (static_cast<int>(queue.size()) < queueCount && !game->IsAtSeasonEnd(true)) {
        SituationPtr next = dealer->Draw();
        if (!next) return;
        queue.push_back(std::move(next));
    }
}

int SituationPreDraw::GetRegularConfessionCount() const {
    return static_cast<int>(std::count_if(queue.begin(), queue.end(), [](const SituationPtr& situation) {
        // Deed needs no case, since the dealer has already turned it into a Random or Character
        // situation.
        return situation->type == ISituation::Type::Random || situation->type == ISituation::Type::Challenge;
    }));
}

Engine::Json SituationPreDraw::ToJSON() const {
    Engine::Json buffer = Engine::Json::MakeArray();
    for (const SituationPtr& situation : queue) buffer.Add(situation->AsSituationID().ToJSON());
    Engine::Json node = Engine::Json::MakeObject();
    node.Set("buffer", std::move(buffer));
    return node;
}

void SituationPreDraw::FromJSON(const Engine::Json& node) {
    queue.clear();
    if (!dealer) return;
    for (const Engine::Json& element : node["buffer"].Elements()) {
        // This also takes story and scripted entries out of the dealer's bucket, which must
        // therefore be loaded first.
        SituationPtr situation = dealer->CreateSituation(std::make_shared<SituationID>(SituationID::FromJSON(element)));
        if (situation) {
            queue.push_back(std::move(situation));
        } else {
            Engine::Log::Warning("[SituationBuffer] Loaded situation is null. Continuing...");
        }
    }
}

}  // namespace Vaskor
