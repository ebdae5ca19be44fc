#pragma once
// The audio backend over SDL_mixer: every voice is one mixer channel.
//
// Opening the device can fail (no sound card, a server that is not
// running): then IsOpen() is false, a line says so in the log, and the
// front end installs no backend, so AudioSources play silently. Clips are
// resource paths with or without their extension (".ogg", ".wav" are
// tried), decoded once and kept; a missing clip is logged once and plays
// nothing. A voice id is never reused, so a stale id cannot stop the clip
// that later took over its channel.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/AudioBackend.h"

struct Mix_Chunk;

namespace Engine::Sdl {

class MixerAudio : public AudioBackend {
public:
    static constexpr int kChannels = 32;

    MixerAudio();
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;
    ~MixerAudio() override;

    bool IsOpen() const { return open_; }

    Voice Play(const std::string& clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    void Pause(Voice voice) override;
    void Resume(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    bool IsPlaying(Voice voice) const override;

private:
    Mix_Chunk* Chunk(const std::string& clip);
    // The channel the voice still plays on, or -1.
    int ChannelOf(Voice voice) const;

    bool open_ = false;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // nullptr: the clip is missing
    std::vector<Voice> channelVoices_;
    Voice nextVoice_ = 1;
};

}  // namespace Engine::Sdl
