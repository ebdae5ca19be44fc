/*
 * Passes a matching animation event on to the AudioSource that Awake looked up once.
 */
#include "foundation/AnimationSound.h"

#include "engine/Log.h"
#include "engine/scene/SceneObject.h"

namespace Imbrel {

void AnimationSound::Awake() {
    source_ = GetComponent<Engine::AudioSource>();
    if (!source_) Engine::Log::Warning("[AnimationSound] " + GetObject().GetPath() + " has no AudioSource to play.");
}

void AnimationSound::PlaySoundEvent() {
    if (muted) return;
    if (Engine::AudioSource* source = source_.Get()) source->Play();
}

bool AnimationSound::OnAnimationEvent(const std::string& name, const std::string& /*argument*/) {
    if (name != kEvent) return false;
    PlaySoundEvent();
    // The event counts as handled even when muted or without a source: true means only that the
    // name matched.
    return true;
}

void AnimationSound::Read(Engine::TemplateFields& /*fields*/) {}

}  // namespace Imbrel
