/*
 * Holds what generated villagers share, their names, income ranges and people lists, together with
 * the season's omen. Initialize has to run before FromJSON, which finds the omen through the
 * stored game. The omen is a borrowed pointer into the game's sins, so a save carries its name and
 * loading looks the category up again.
 */
#include "core/Settlement.h"

#include "core/Game.h"
#include "core/GameTime.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "rules/DeadlySins.h"
#include "rules/NameManager.h"
#include "rules/PersonData.h"
#include "rules/RandomPerson.h"
#include "rules/WealthRanges.h"

namespace Vaskor {
namespace {

// A bad omen comes every third season.
constexpr int kBadOmenEvery = 3;

}  // namespace

Settlement::Settlement() = default;
// Defined here because the unique_ptr members need the complete NameManager and WealthRanges types
// to delete them.
Settlement::~Settlement() = default;

void Settlement::Initialize(Game* game) {
    game_ = game;
    const GameData empty;
    const GameData& data = game_ ? game_->data : empty;
    names_ = std::make_unique<NameManager>(data.firstNames, data.familyNames);
    wealth_ = std::make_unique<WealthRanges>(data.wealthRanges);
    allPeopleData.clear();
    allPeople.clear();
}

void Settlement::Reset() { badOmen_ = nullptr; }

bool Settlement::CreateBadOmen(Game* game) {
    if (!game || !game->time || !game->time->currentTry || !game->sins) return false;
    // Season 2 passes, as (2 + 1) % 3 is 0, then 5 and 8. In other seasons the earlier omen stays
    // as it was.
    if ((game->time->GetCurrentSeason() + 1) % kBadOmenEvery != 0) return false;
    const int index = Engine::Random::Shared().Range(0, kDeadlySinCount);
    badOmen_ = game->sins->GetCategoryByType(static_cast<DeadlySin>(index));
    return true;
}

Engine::Json Settlement::ToJSON() const {
    Engine::Json node = Engine::Json::MakeObject();
    if (badOmen_) node.Set("badOmen", badOmen_->originalSinName());
    return node;
}

void Settlement::FromJSON(const Engine::Json& node) {
    if (!node.Has("badOmen")) return;
    const std::string name = node["badOmen"].Text();
    badOmen_ = game_ && game_->sins ? game_->sins->GetCategoryByOldId(name) : nullptr;
    if (!badOmen_) Engine::Log::Warning("[Settlement] Bad Omen cannot be found: " + name);
}

}  // namespace Vaskor
