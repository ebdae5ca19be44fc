/*
 * Runs a timed sequence over a full-screen overlay: interrupts, fade in, callback, fade out,
 * destruction. Spawn prepares the overlay and starts Night as a separate routine, while DoRoutine
 * merely waits for the overlay to vanish, so destroying it is what signals the end to the caller.
 * Night and Fade reach the overlay through a weak reference and test it again after their waits.
 * When no overlay can be made, DoRoutine runs the interrupts and callback itself, in the same
 * order.
 */
#include "ui/NightPassingTransition.h"

#include <utility>

#include "core/Game.h"
#include "core/GameLoop.h"
#include "core/LoopInterrupts.h"
#include "engine/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "ui/ScreenSpawn.h"
#include "ui/Sounds.h"
#include "ui/UIResources.h"

namespace Vaskor {

Engine::Routine NightPassingTransition::DoRoutine(Game& game, Callback callback) {
    // Spawn gets a copy of the callback, so that this one is still there to run when no overlay
    // comes back.
    if (NightPassingTransition* overlay = Spawn(game, callback)) {
        co_await ScreenSpawn::WaitUntilGone(overlay);
        co_return;
    }
    // No overlay to darken: the night's interrupts still play.
    if (game.loop) co_await game.loop->FlushInterrupts(LoopInterrupts::Point::BeforeNightPassing);
    if (callback) callback();
}

NightPassingTransition* NightPassingTransition::Spawn(Game& game, Callback callback) {
    if (!game.rt || !game.uiTemplates) {
        Engine::Log::Warning("[NightPassingTransition] No root canvas or templates to pass the night on.");
        return nullptr;
    }
    auto* overlay =
        ScreenSpawn::Spawn<NightPassingTransition>(game.uiTemplates->NightPassingTransitionTemplate, game.rt);
    if (!overlay) return nullptr;
    overlay->callback = std::move(callback);
    overlay->game = &game;
    overlay->SetAlpha(0);
    game.Start(Night(Engine::WeakRef<NightPassingTransition>(overlay), &game));
    return overlay;
}

// Static, so that the suspended routine holds a weak reference instead of a this pointer that
// could dangle. The game is held as a plain pointer and must outlive the night.
Engine::Routine NightPassingTransition::Night(Engine::WeakRef<NightPassingTransition> overlay, Game* game) {
    if (game->loop) co_await game->loop->FlushInterrupts(LoopInterrupts::Point::BeforeNightPassing);
    if (!overlay) co_return;
    if (game->sounds) game->sounds->PlayEndDayTransitionSound();
    co_await Fade(overlay, 0, 1, Engine::Ease::OutCirc);
    // An overlay lost before this point ends the night without running the callback.
    if (!overlay) co_return;
    // A copy of the function itself (a copy of the NotCloned holder would be
    // empty), so the callback may be cleared while it runs.
    if (Callback hide = static_cast<const Callback&>(overlay->callback)) hide();
    if (!overlay) co_return;
    co_await Fade(overlay, 1, 0, Engine::Ease::InCirc);
    if (NightPassingTransition* done = overlay.Get()) done->GetObject().Destroy();
}

Engine::Routine NightPassingTransition::Fade(Engine::WeakRef<NightPassingTransition> overlay, float from, float to,
                                             Engine::Ease ease) {
    NightPassingTransition* target = overlay.Get();
    Engine::Tweens* tweens = Engine::Tweens::Current();
    if (!target) co_return;
    // Without a tween system the alpha jumps straight to its end value, so the night still goes
    // through its steps in order.
    if (!tweens) {
        target->SetAlpha(to);
        co_return;
    }
    auto step = [overlay](float alpha) {
        if (overlay) overlay->SetAlpha(alpha);
    };
    // The overlay's address is the tween's owner key, the one OnDestroy cancels by. Once the tween
    // stops running, for whatever reason, the wait below ends.
    const Engine::Tween fade =
        tweens->Value(target, from, to, kFadeSeconds, step).SetEase(ease).TiedTo(Engine::LifetimeOf(*target));
    auto fading = [fade] { return fade.IsRunning(); };
    co_await Engine::WaitWhile(fading);
}

void NightPassingTransition::OnDestroy() {
    if (Engine::Tweens* tweens = Engine::Tweens::Current()) tweens->Cancel(this);
}

void NightPassingTransition::SetAlpha(float alpha) {
    if (Engine::CanvasGroup* group = self.Get()) group->alpha = alpha;
}

void NightPassingTransition::Read(Engine::TemplateFields& fields) { fields.ReadRef("self", self); }

void NightPassingTransition::RemapReferences(const Engine::CloneMap& map) { map.Remap(self); }

}  // namespace Vaskor
