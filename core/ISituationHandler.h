#pragma once
// The current receiver of confessionary events and situation results: the
// day loop, or the end-of-day and end-of-season handlers. The game root
// holds the bound one (Game::situationHandler); a situation reports its
// resolution there.
//
// Binding makes a handler the root's current one and its confessionary
// listener the confessionary's one listener. When a person has entered, the
// handler books one "Confession Service" coin for an ordinary confession
// (Random, Challenge, Character, Deed) and plays its active situation. A
// listener whose handler is gone does nothing.

#include <memory>

#include "core/IConfessionary.h"
#include "core/ISituation.h"

namespace Vaskor {

class Game;

class ISituationHandler {
public:
    virtual ~ISituationHandler() = default;

    // The situation this handler is playing; empty between situations.
    std::shared_ptr<ISituation> active;
    Game* game = nullptr;

    virtual void Initialize(Game* g) { game = g; }
    // Makes this handler the root's current one and registers its listener
    // with the confessionary in play.
    virtual void Bind();
    virtual void OnSituationResolved(ISituation* /*situation*/) { active.reset(); }

    const std::shared_ptr<ISituation>& GetActive() const { return active; }

    // Reacts only to PersonEntered, and only with an active situation.
    void OnConfessionaryAction(IConfessionary::Event event);

private:
    // Expires with the handler, so a listener left behind stays silent.
    std::shared_ptr<int> lifeToken_ = std::make_shared<int>(0);
};

}  // namespace Vaskor
