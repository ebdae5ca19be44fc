#include "core/Game.h"

#include "core/GameDecks.h"
#include "core/GameLoop.h"
#include "core/GameTime.h"
#include "core/SeasonStats.h"
#include "core/Settlement.h"
#include "core/SituationDealer.h"
#include "core/Tutorials.h"
#include "rules/BonusManager.h"
#include "rules/ChallengeManager.h"
#include "rules/DeadlySins.h"
#include "rules/Family.h"
#include "rules/Factory.h"
#include "rules/Purse.h"

namespace Vaskor {
namespace {
Game* instance = nullptr;
}

Game::Game() : presentation_(std::make_unique<Presentation>()) {
    instance = this;
    Factory::SetGame(this);
}

Game::~Game() {
    if (instance == this) {
        instance = nullptr;
        Factory::SetGame(nullptr);
    }
}

Game* Game::Get() { return instance; }

void Game::SetPresentation(std::unique_ptr<Presentation> presentation) {
    presentation_ = presentation ? std::move(presentation) : std::make_unique<Presentation>();
}

}  // namespace Vaskor
