#pragma once
// The weather layer: a scene object of its own, outside the canvas, whose
// Camera draws it into a render target as large as the screen; the page
// that shows the weather puts that target into a RawImage of its own
// (renderTarget = GetTextureName()). The game root spawns it once and keeps
// it for the whole run.
//
// The layer covers the screen in canvas units (768 wide, scaled to the
// window) and follows the window's size every frame; the front end keeps the
// render target at the window's size in pixels (GetTextureSize).
//
// At most one effect plays at a time: an effect template (rain, snow) cloned
// under effectRoot, whose root carries a ParticleSystem that emits downwards
// (a negative start speed), born along the layer's top edge (the template
// places the effect's pivot there). FullScreenEffect stretches its emitter
// across the view, keeps the density of particles by scaling the emission
// rate with the emitter's width, lets particles live as long as the slowest
// of them needs to cross the view, and starts it; the fit is redone when the window's size changes. An
// emitter of zero width keeps its emission rate, and a start speed that is
// not negative keeps its lifetime; both are warned about.

#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/WeakRef.h"
#include "ui/UITemplate.h"

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class ParticleSystem;
class UIResources;

class CanvasParticles : public Engine::Component {
public:
    CanvasParticles() : Component(kUpdateCall) {}

    Engine::WeakRef<Engine::RectTransform> effectRoot;  // where the active effect is cloned
    UITemplate rainTemplate;
    UITemplate snowTemplate;

    // Clones the registry's particle layer as a root of the current scene;
    // nullptr, with a warning naming the path, when its template is missing.
    static CanvasParticles* Spawn(const UIResources& resources);

    // Stops the active effect, then clones the template under effectRoot as
    // the active effect (nothing with a warning when the template is missing).
    void PlayEffect(const UITemplate& effectTemplate);
    // Destroys the active effect, if any.
    void Stop();
    // Fits the active effect to the view and starts it; nothing without one.
    void FullScreenEffect();

    // The active effect's particle system, or nullptr.
    ParticleSystem* GetActiveEffect() const;
    Engine::Camera* GetCamera() const { return rtCamera_.Get(); }
    // The render target's name ("" without a camera) and its size in pixels.
    const std::string& GetTextureName() const;
    Engine::Vector2 GetTextureSize() const;

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<CanvasParticles>(*this); }
    // Reads "effectRoot" (a reference) and "rainTemplate", "snowTemplate" (resource paths).
    void Read(Engine::TemplateFields& fields);

protected:
    void Awake() override;
    void Update() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    // Places the layer over the screen, scaled like the canvas.
    void FitToScreen();
    void FitEffect(ParticleSystem& effect) const;

    Engine::WeakRef<Engine::Camera> rtCamera_;
    Engine::SceneHandle activeEffect_;
    Engine::Vector2 screenSize_;  // the screen the layer was last fitted to
    bool fullScreen_ = false;     // the active effect has been fitted to the view
};

}  // namespace Vaskor
