#pragma once
// Plays one clip at a time through the installed AudioBackend. Without a
// backend it is silent but keeps its state: after Play it counts as
// playing until Stop (or Pause), whatever the clip's length. Play restarts
// the clip; UnPause goes on where Pause stopped. Disabling or destroying
// the source stops it; a clone does not play what the original plays.

#include <memory>
#include <string>

#include "engine/scene/AudioBackend.h"
#include "engine/scene/Component.h"
#include "engine/scene/NotCloned.h"

namespace Engine {

class TemplateFields;

class AudioSource : public Component {
public:
    AudioSource() : Component(kNoFrameCalls) {}

    std::string clip;  // resource path of the sound
    bool loop = false;

    float GetVolume() const { return volume_; }
    // Clamped to [0, 1]; applies to what is playing too.
    void SetVolume(float volume);

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<AudioSource>(*this); }
    void Read(TemplateFields& fields);

protected:
    void OnDisable() override { Stop(); }

private:
    struct Playback {
        AudioBackend::Voice voice = 0;
        bool playing = false;
        bool paused = false;
    };

    float volume_ = 1;
    NotCloned<Playback> playback_;
};

}  // namespace Engine
