#pragma once
// The current receiver of confessionary events and situation results: the
// day loop, or the end-of-day and end-of-season handlers. The game root
// holds the bound one (Game::situationHandler); a situation reports its
// resolution there.
//
// This is the interface; the handlers themselves (and the confessionary
// listener that books the confession fee and plays the situation) come with
// the day loop.

#include <memory>

#include "core/Game.h"
#include "core/ISituation.h"

namespace Vaskor {

class ISituationHandler {
public:
    virtual ~ISituationHandler() = default;

    // The situation this handler is playing; empty between situations.
    std::shared_ptr<ISituation> active;
    Game* game = nullptr;

    virtual void Initialize(Game* g) { game = g; }
    // Makes this handler the root's current one.
    virtual void Bind() {
        if (game) game->situationHandler = this;
    }
    virtual void OnSituationResolved(ISituation* /*situation*/) { active.reset(); }

    const std::shared_ptr<ISituation>& GetActive() const { return active; }
};

}  // namespace Vaskor
