#pragma once
// Where AudioSources play. The SDL front end installs a backend over
// SDL_mixer; with none installed (headless, or no audio device) sources
// play silently and only keep their state.

#include <cstdint>
#include <string>

namespace Engine {

class AudioBackend {
public:
    using Voice = std::uint32_t;  // one playing clip; 0 is none
    virtual ~AudioBackend() = default;

    // Starts the clip (a resource path); 0 when it cannot be played.
    virtual Voice Play(const std::string& clip, float volume, bool loop) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void Pause(Voice voice) = 0;
    virtual void Resume(Voice voice) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    // False once the voice has ended or was stopped (and while paused).
    virtual bool IsPlaying(Voice voice) const = 0;

    // The installed backend, or nullptr.
    static AudioBackend* Current();
    // The caller keeps the backend alive while installed; nullptr removes it.
    static void Install(AudioBackend* backend);
};

}  // namespace Engine
