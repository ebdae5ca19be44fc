#pragma once
// The night between two working days: a black overlay over the whole
// screen. As soon as it is spawned its night starts on the game root,
// independent of the overlay's own object: the interrupts scheduled before
// the night play (their popups over a still transparent overlay), the
// end-of-day transition sound plays, the overlay fades to black over two
// seconds (ease-out circular), the callback runs while the screen is fully
// black, the overlay fades back over two seconds (ease-in circular) and
// destroys itself. The night holds the overlay weakly: destroyed by anything
// else, it stops there.

#include <functional>
#include <memory>

#include "engine/Routine.h"
#include "engine/Tween.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/NotCloned.h"
#include "engine/scene/WeakRef.h"

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class Game;

class NightPassingTransition : public Engine::Component {
public:
    using Callback = std::function<void()>;
    static constexpr float kFadeSeconds = 2;

    NightPassingTransition() : Component(kNoFrameCalls) {}

    // Spawns the overlay and ends in the first frame after it is gone. When
    // it cannot be spawned the night's interrupts play and the callback runs
    // without it.
    static Engine::Routine DoRoutine(Game& game, Callback callback);
    // Clones the overlay under the root canvas with alpha 0, keeps the
    // callback (which may be empty) and starts the night; nullptr, with a
    // warning, without a canvas or template.
    static NightPassingTransition* Spawn(Game& game, Callback callback);

    // The overlay's transparency group.
    Engine::WeakRef<Engine::CanvasGroup> self;
    Engine::NotCloned<Callback> callback;
    Game* game = nullptr;

    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<NightPassingTransition>(*this);
    }
    // Reads "self" (a reference to the object with the CanvasGroup).
    void Read(Engine::TemplateFields& fields);

protected:
    void OnDestroy() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    static Engine::Routine Night(Engine::WeakRef<NightPassingTransition> overlay, Game* game);
    // Tweens the overlay's alpha and ends when the tween has (or the overlay is gone).
    static Engine::Routine Fade(Engine::WeakRef<NightPassingTransition> overlay, float from, float to,
                                Engine::Ease ease);
    void SetAlpha(float alpha);
};

}  // namespace Vaskor
