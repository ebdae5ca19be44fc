/*
 * Turns a callback id into a coroutine that shows a pointer, waits for the player and then calls
 * the card's continuation. DoCall picks the coroutine and hands it to the game, while the views
 * hooks and the tutorials manager supply the conditions it waits on. A missing hook or manager
 * counts as done, so a wait cannot hang on it.
 */
#include "core/CallbackEngine.h"

#include "core/Game.h"

namespace Vaskor {

bool CallbackEngine::DoCall(std::string_view callbackID, Fulfil fulfil) {
    Engine::Routine routine;
    if (callbackID == "balanceTutorial")
        routine = WaitBalanceTutorial(std::move(fulfil), 1);
    else if (callbackID == "balanceTutorial2")
        routine = WaitBalanceTutorial(std::move(fulfil), 2);
    else if (callbackID == "clockTutorial")
        routine = WaitTimeTutorial(std::move(fulfil));
    else
        return false;
    // The coroutine goes on using this engine through its this pointer after DoCall returns, so
    // the engine must outlive the wait. The continuation was moved into the coroutine's own
    // parameter and lives as long as it does.
    game->Start(std::move(routine));
    return true;
}

Engine::Routine CallbackEngine::WaitBalanceTutorial(Fulfil fulfil, int step) {
    if (step == 1) {
        Spawn(TutorialPointer::ThumbClick);
        auto helpOpen = [this] { return !views.isCategoryHelpOpen || views.isCategoryHelpOpen(); };
        co_await Engine::WaitUntil(helpOpen);
        Remove(TutorialPointer::ThumbClick);
        // Opening the help only removes the pointer; the story goes on once the tutorial step
        // itself is recorded as played.
        auto tapped = [this] { return IsPlayed(Tutorials::Step::TapOnCategory); };
        co_await Engine::WaitUntil(tapped);
        co_await Engine::WaitSeconds(0.5f);
    } else if (step == 2) {
        Spawn(TutorialPointer::BalanceSwap);
        auto swapped = [this] { return IsPlayed(Tutorials::Step::ChangeCategoryView); };
        co_await Engine::WaitUntil(swapped);
        Remove(TutorialPointer::BalanceSwap);
        co_await Engine::WaitSeconds(1.0f);
    }
    if (fulfil) fulfil();
}

Engine::Routine CallbackEngine::WaitTimeTutorial(Fulfil fulfil) {
    Spawn(TutorialPointer::ClockClick);
    auto menuOpen = [this] { return !views.isPauseMenuOpen || views.isPauseMenuOpen(); };
    co_await Engine::WaitUntil(menuOpen);
    Remove(TutorialPointer::ClockClick);
    auto resumed = [this] { return IsPlayed(Tutorials::Step::InGameMenuTutorial); };
    co_await Engine::WaitUntil(resumed);
    co_await Engine::WaitSeconds(0.5f);
    if (fulfil) fulfil();
}

void CallbackEngine::Spawn(TutorialPointer pointer) const {
    if (views.spawnPointer) views.spawnPointer(pointer);
}

void CallbackEngine::Remove(TutorialPointer pointer) const {
    if (views.removePointer) views.removePointer(pointer);
}

bool CallbackEngine::IsPlayed(Tutorials::Step step) const {
    return !game->tutorials || game->tutorials->IsPlayed(step);
}

}  // namespace Vaskor
