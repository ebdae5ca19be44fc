#pragma once
// A game built the way start-up builds one, headless: the clock with a
// living priest in his first season (Spring), the challenge manager, the
// day loop, the purse, then the game data in start-up order (family, settlement, deadly
// sins, the content decks with their sin tables), then the bonuses. The card
// factory is bound to this game and a seeded random source is shared while
// the parish lives.
//
// By default every table comes from the shipped content; a test may pass
// its own tables (the deck sin tables are read from the content root, which
// a test can point at a folder of its own). NewGame builds the dealable
// pools as a first run does and fills the first season's confession pool;
// Deal then gives a villager of the pool a fitting deed.

#include <cstdint>
#include <memory>
#include <utility>

#include "core/ChallengeSituation.h"
#include "core/Game.h"
#include "core/GameData.h"
#include "core/GameDecks.h"
#include "core/GameLoop.h"
#include "core/GameTime.h"
#include "core/RandomSituation.h"
#include "core/Settlement.h"
#include "engine/Random.h"
#include "rules/BonusManager.h"
#include "rules/ChallengeManager.h"
#include "rules/ConfessionPool.h"
#include "rules/DeadlySins.h"
#include "rules/Factory.h"
#include "rules/Family.h"
#include "rules/NameManager.h"
#include "rules/Purse.h"
#include "rules/RandomPerson.h"
#include "rules/SinCardDealer.h"

namespace TestSupport {

class Parish {
public:
    explicit Parish(Vaskor::GameData data = Vaskor::GameData::LoadFromContent(), std::uint64_t seed = 11)
        : random_(seed) {
        Engine::Random::SetShared(&random_);
        game.data = std::move(data);
        Factory::SetGame(&game);

        game.time = std::make_unique<Vaskor::GameTime>();
        game.time->currentTry = GameHistory::Entry{"Andrew"};
        game.challenges = std::make_unique<Vaskor::ChallengeManager>(&game);
        game.decks = std::make_unique<Vaskor::GameDecks>();
        game.loop = std::make_unique<Vaskor::GameLoop>();
        game.loop->Initialize(&game);
        game.purse = std::make_unique<Vaskor::Purse>();
        game.purse->Initialize(&game);

        game.family = std::make_unique<Vaskor::Family>();
        game.family->Initialize(&game);
        game.settlement = std::make_unique<Vaskor::Settlement>();
        game.settlement->Initialize(&game);
        game.sins = std::make_unique<Vaskor::DeadlySins>();
        game.sins->Initialize(&game);
        game.decks->ReadDataSync(&game);

        game.bonuses = std::make_unique<Vaskor::BonusManager>(&game);
    }

    ~Parish() {
        Factory::SetGame(nullptr);
        Engine::Random::SetShared(nullptr);
    }
    Parish(const Parish&) = delete;
    Parish& operator=(const Parish&) = delete;

    // A first run: meters at 50, the pools built from the decks with the
    // settlement's names, the first season's confession pool filled.
    void NewGame() {
        game.sins->Create();
        game.settlement->Reset();
        game.decks->Create(&game, *game.settlement->names());
        game.decks->confessions->Replenish(game.decks->confessions->size);
    }

    // The next villager of the season's pool with the deed the sin dealer
    // deals him; null when the pool has no villager.
    std::shared_ptr<Vaskor::RandomSituation> Deal() {
        auto villager = std::dynamic_pointer_cast<RandomPerson>(game.decks->confessions->Draw(nullptr));
        if (!villager) return nullptr;
        auto situation = std::make_shared<Vaskor::RandomSituation>();
        situation->Initialize(&game, villager);
        return situation;
    }

    int Meter(Vaskor::DeadlySin sin) const { return game.sins->GetCategoryByType(sin)->value(); }

private:
    Engine::Random random_;

public:
    Vaskor::Game game;
};

}  // namespace TestSupport
