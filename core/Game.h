#pragma once
// The root of a running game: it holds every manager, and every manager
// keeps a pointer back to it. Game::Get() returns the live root (the last
// one constructed that is still alive), or null when there is none.
//
// Managers are owned here and created by whoever sets the game up (the
// start-up routine, or a test that builds a parish from the shipped tables).
// A manager that is not created yet is null; callers that may run without it
// check first.

#include <memory>

#include "core/GameData.h"
#include "core/Presentation.h"
#include "engine/Event.h"
#include "story/IYarrikContext.h"

namespace Vaskor {

class BonusManager;
class ChallengeManager;
class DeadlySins;
class Family;
class GameDecks;
class GameLoop;
class GameTime;
class ISituation;
class ISituationHandler;
class Purse;
class SeasonStats;
class Settlement;
class SituationDealer;
class Tutorials;

class Game : public Yarrik::IYarrikContext {
public:
    Game();
    ~Game() override;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    static Game* Get();

    GameData data;
    std::unique_ptr<Family> family;
    std::unique_ptr<Purse> purse;
    std::unique_ptr<Settlement> settlement;
    std::unique_ptr<DeadlySins> sins;
    std::unique_ptr<GameTime> time;
    std::unique_ptr<BonusManager> bonuses;
    std::unique_ptr<ChallengeManager> challenges;
    std::unique_ptr<GameDecks> decks;
    std::unique_ptr<GameLoop> loop;
    std::unique_ptr<SeasonStats> seasonStats;
    std::unique_ptr<Tutorials> tutorials;
    std::unique_ptr<SituationDealer> situations;

    // The handler now receiving situation results; not owned.
    ISituationHandler* situationHandler = nullptr;
    // Raised when a situation is resolved.
    Engine::Event<ISituation*> onSituationDone;

    // The screens and sounds the rules ask for; never null.
    Presentation& presentation() { return *presentation_; }
    void SetPresentation(std::unique_ptr<Presentation> presentation);

private:
    std::unique_ptr<Presentation> presentation_;
};

}  // namespace Vaskor
