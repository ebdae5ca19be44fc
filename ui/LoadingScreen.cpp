/*
 * Keeps an overlay in front of its siblings on every late update until Close fades it away and
 * destroys it. The fade runs as a coroutine that looks the overlay up again on each frame through
 * a weak reference.
 */
#include "ui/LoadingScreen.h"

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/TemplateFields.h"
#include "ui/ScreenSpawn.h"
#include "ui/UITemplate.h"

namespace Vaskor {

LoadingScreen* LoadingScreen::Spawn(Engine::SceneObject& parent) {
    UITemplate entry(kTemplatePath);
    entry.Load();
    return ScreenSpawn::Spawn<LoadingScreen>(entry, &parent);
}

void LoadingScreen::Awake() {
    GetObject().SetName(kObjectName);
    if (!self) Engine::Log::Warning("[LoadingScreen] " + GetObject().GetPath() + " has no CanvasGroup to fade.");
}

void LoadingScreen::LateUpdate() { GetObject().SetAsLastSibling(); }

Engine::Routine LoadingScreen::Close() { return Fade(Engine::WeakRef<LoadingScreen>(this)); }

Engine::Routine LoadingScreen::Fade(Engine::WeakRef<LoadingScreen> screen) {
    double elapsed = 0;
    for (;;) {
        LoadingScreen* loading = screen.Get();
        if (!loading || loading->GetObject().IsDestroyed()) co_return;
        // The end is tested before the curve, which keeps t below 1. With frames of half a second
        // alpha is 1, then about 0.87, and the third pass destroys the overlay.
        if (elapsed >= kFadeSeconds) {
            loading->GetObject().Destroy();
            co_return;
        }
        const float t = static_cast<float>(elapsed / kFadeSeconds);
        if (Engine::CanvasGroup* group = loading->self.Get()) group->alpha = 1 - Engine::Evaluate(Engine::Ease::InCirc, t);
        elapsed += Engine::App::DeltaTime();
        co_await Engine::NextFrame();
    }
}

void LoadingScreen::Read(Engine::TemplateFields& fields) { fields.ReadRef("self", self); }

void LoadingScreen::RemapReferences(const Engine::CloneMap& map) { map.Remap(self); }

}  // namespace Vaskor
