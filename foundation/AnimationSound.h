#pragma once
// Plays its object's AudioSource when one of the object's animations raises
// the event "PlaySoundEvent", unless the game's sounds are muted. Placed on
// animated UI templates next to their Animator and AudioSource.

#include <memory>
#include <string>

#include "engine/scene/Animator.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace Engine {
class TemplateFields;
}

namespace Imbrel {

class AnimationSound : public Engine::Component, public Engine::IAnimationEventHandler {
public:
    static constexpr const char* kEvent = "PlaySoundEvent";

    // The game's mute switch for animation sounds (the sound service keeps it).
    static inline bool muted = false;

    // Plays the audio source found when the object was created, if any, unless muted.
    void PlaySoundEvent();

    bool OnAnimationEvent(const std::string& name, const std::string& argument) override;

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<AnimationSound>(*this); }
    void Read(Engine::TemplateFields& fields);

protected:
    void Awake() override;

private:
    Engine::WeakRef<Engine::AudioSource> source_;
};

}  // namespace Imbrel
