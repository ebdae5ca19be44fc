/*
 * Keeps the weather layer stretched over the screen and runs one effect inside it. Awake fits the
 * layer, and Update fits it again whenever the scene reports another screen size. To show weather,
 * a caller clones an effect with PlayEffect and then calls FullScreenEffect, which sizes and
 * starts it. The fullScreen_ flag ties the two paths together: once it is set, a resize refits the
 * effect as well, and Stop clears it.
 */
#include "ui/CanvasParticles.h"

#include "engine/Log.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "ui/ParticleSystem.h"
#include "ui/ScreenSpawn.h"
#include "ui/UIResources.h"

namespace Vaskor {

CanvasParticles* CanvasParticles::Spawn(const UIResources& resources) {
    return ScreenSpawn::Spawn<CanvasParticles>(resources.CanvasParticlesTemplate, nullptr);
}

void CanvasParticles::Awake() {
    rtCamera_ = GetComponent<Engine::Camera>();
    if (!rtCamera_) Engine::Log::Warning("[CanvasParticles] " + GetObject().GetPath() + " has no Camera; nothing shows its effects.");
    for (UITemplate* effect : {&rainTemplate, &snowTemplate}) {
        if (!effect->path.empty()) effect->Load();
    }
    FitToScreen();
}

void CanvasParticles::Update() {
    const Engine::Scene* scene = GetObject().GetScene();
    if (!scene || scene->GetScreenSize() == screenSize_) return;
    FitToScreen();
    // The layer has to be fitted first, because FitEffect measures the view from the layer's own
    // size.
    if (ParticleSystem* effect = GetActiveEffect(); effect && fullScreen_) FitEffect(*effect);
}

void CanvasParticles::PlayEffect(const UITemplate& effectTemplate) {
    // Stopping also clears fullScreen_, so a resize leaves the new clone alone until
    // FullScreenEffect has fitted it. The old effect goes even when there is no root to put a new
    // one under.
    Stop();
    Engine::RectTransform* root = effectRoot.Get();
    if (!root) {
        Engine::Log::Warning("[CanvasParticles] " + GetObject().GetPath() + " has no effect root; no effect plays.");
        return;
    }
    activeEffect_ = ScreenSpawn::Clone(effectTemplate, &root->GetObject(), ScreenSpawn::Placement::UnderParent);
}

void CanvasParticles::Stop() {
    if (Engine::SceneObject* effect = activeEffect_.Get()) effect->Destroy();
    activeEffect_.Reset();
    fullScreen_ = false;
}

void CanvasParticles::FullScreenEffect() {
    const Engine::SceneObject* object = activeEffect_.Get();
    if (!object || object->IsDestroyed()) return;
    ParticleSystem* effect = object->GetComponent<ParticleSystem>();
    if (!effect) {
        Engine::Log::Warning("[CanvasParticles] The effect " + object->GetPath() + " has no ParticleSystem to start.");
        return;
    }
    FitEffect(*effect);
    effect->Play();
    fullScreen_ = true;
}

ParticleSystem* CanvasParticles::GetActiveEffect() const {
    const Engine::SceneObject* object = activeEffect_.Get();
    return object && !object->IsDestroyed() ? object->GetComponent<ParticleSystem>() : nullptr;
}

const std::string& CanvasParticles::GetTextureName() const {
    // The method returns a reference, so the empty name needs static storage to outlive the call.
    static const std::string kNone;
    const Engine::Camera* camera = rtCamera_.Get();
    return camera ? camera->targetTexture : kNone;
}

Engine::Vector2 CanvasParticles::GetTextureSize() const {
    const Engine::Scene* scene = GetObject().GetScene();
    return scene ? scene->GetScreenSize() : Engine::Vector2{};
}

void CanvasParticles::FitToScreen() {
    const Engine::Scene* scene = GetObject().GetScene();
    if (!scene) return;
    screenSize_ = scene->GetScreenSize();
    // The size is kept in canvas units and the scale brings it back to pixels. With the reference
    // width of 768, a 1536 x 1024 screen gives scale 2 and a size of 768 x 512.
    const float scale = screenSize_.x / Engine::Canvas::kReferenceWidth;
    Engine::RectTransform& rect = GetTransform();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta({Engine::Canvas::kReferenceWidth, screenSize_.y / scale});
    rect.SetLocalScale({scale, scale});
}

void CanvasParticles::FitEffect(ParticleSystem& effect) const {
    const Engine::Vector2 view = GetTransform().GetSize();
    const float radius = view.x * 0.5f;
    if (effect.radius > 0) {
        // The rate must be scaled before the radius is overwritten below. A rate of 10 at radius
        // 192 becomes 20 at radius 384; fitting again at the same width multiplies by 1, so
        // repeated fits do not add up.
        effect.emissionRate *= radius / effect.radius;
    } else {
        Engine::Log::Warning("[CanvasParticles] The effect " + effect.GetObject().GetPath() +
                             " has an emitter radius of 0; its emission rate is kept.");
    }
    effect.radius = radius;
    // Long enough for the slowest particle to cross the view from its top edge.
    const float slowest = effect.startSpeed * (1 - effect.speedVariation);
    // Speeds are negative downwards. A start speed of -200 with a variation of 0.25 gives -150, so
    // a view 600 high needs 4 seconds. A variation of 1 gives 0 and takes the other branch, which
    // avoids a division by zero.
    if (slowest < 0) {
        effect.startLifetime = view.y / -slowest;
    } else {
        Engine::Log::Warning("[CanvasParticles] The effect " + effect.GetObject().GetPath() +
                             " has particles that do not fall (a start speed that is not negative); they keep their lifetime.");
    }
}

void CanvasParticles::Read(Engine::TemplateFields& fields) {
    fields.ReadRef("effectRoot", effectRoot);
    fields.Read("rainTemplate", rainTemplate.path);
    fields.Read("snowTemplate", snowTemplate.path);
}

void CanvasParticles::RemapReferences(const Engine::CloneMap& map) {
    // The clone starts with the source's references; remapping turns them to the cloned objects.
    map.Remap(effectRoot);
    map.Remap(activeEffect_);
}

}  // namespace Vaskor
