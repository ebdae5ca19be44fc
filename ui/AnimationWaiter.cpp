#include "ui/AnimationWaiter.h"

#include <utility>
#include <vector>

#include "core/Game.h"
#include "ui/AnimatedCoin.h"
#include "ui/CategoryCapView.h"

namespace Vaskor {
namespace {

// The animations a person change must not cut short, one wait each.
std::vector<Engine::Routine> AnimationsToWaitFor() {
    std::vector<Engine::Routine> waits;
    waits.push_back(AnimatedCoin::WaitForCoinAnimations());
    waits.push_back(CategoryCapView::WaitForCapAnimations());
    return waits;
}

}  // namespace

Engine::Routine AnimationWaiter::Run() {
    Game* game = Game::Get();
    std::vector<Engine::Routine> waits = AnimationsToWaitFor();
    for (Engine::Routine& wait : waits) {
        if (game) {
            // Takes its first step at once, so it is counted before the check below.
            game->Start(RunOp(std::move(wait)));
        } else {
            co_await RunOp(std::move(wait));
        }
    }
    auto idle = [] { return pending_ <= 0; };
    co_await Engine::WaitUntil(idle);
}

Engine::Routine AnimationWaiter::RunOp(Engine::Routine op) {
    // Counted from the routine's first step until its frame is torn down:
    // at its end, or at once when it is stopped while it waits.
    struct Pending {
        Pending() { ++pending_; }
        ~Pending() { --pending_; }
        Pending(const Pending&) = delete;
        Pending& operator=(const Pending&) = delete;
    };
    const Pending pending;
    co_await std::move(op);
}

}  // namespace Vaskor
