/*
 * Plays clips on SDL_mixer channels and hands out voice ids for them. Play gets the decoded clip
 * from Chunk, lets the mixer pick a channel and writes a new id into channelVoices_. The other
 * calls find the channel again through ChannelOf and do nothing when the id is no longer there. A
 * finished voice keeps its slot until the channel is used again.
 */
#include "engine/sdl/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/Log.h"
#include "engine/sdl/AssetFile.h"

namespace Engine::Sdl {
namespace {

// Clamps to 0..1 and rounds to the mixer's scale of 0 to 128: 0.7 gives 89.6 and becomes 90.
int MixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

}  // namespace

MixerAudio::MixerAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("[MixerAudio] No audio (") + SDL_GetError() + "); the game plays silently.");
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Info(std::string("[MixerAudio] No audio device (") + Mix_GetError() + "); the game plays silently.");
        Mix_Quit();
        // Each failure undoes what was started before it, so the destructor has work only when
        // open_ is set.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kChannels);
    // 0 marks a channel that no voice has.
    channelVoices_.assign(kChannels, 0);
    open_ = true;
}

MixerAudio::~MixerAudio() {
    if (!open_) return;
    // Playback must end before the chunks are freed, since the channels read from them.
    Mix_HaltChannel(-1);
    for (const auto& [clip, chunk] : chunks_) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::Chunk(const std::string& clip) {
    if (const auto known = chunks_.find(clip); known != chunks_.end()) return known->second;
    Mix_Chunk* chunk = nullptr;
    if (auto asset = AssetFile::Load(clip, {".ogg", ".wav"})) {
        // The bytes are needed only during decoding; the chunk holds its own samples, so the asset
        // may go afterwards.
        SDL_RWops* source = SDL_RWFromConstMem(asset->bytes.data(), static_cast<int>(asset->bytes.size()));
        chunk = source ? Mix_LoadWAV_RW(source, 1) : nullptr;
        if (!chunk) Log::Warning("[MixerAudio] Cannot decode the sound \"" + asset->path + "\": " + Mix_GetError());
    }
    // A null result is stored too, so a bad clip is not loaded or logged again.
    chunks_[clip] = chunk;
    return chunk;
}

int MixerAudio::ChannelOf(Voice voice) const {
    // Without this check, 0 would match the first unused channel.
    if (voice == 0) return -1;
    const auto found = std::find(channelVoices_.begin(), channelVoices_.end(), voice);
    return found == channelVoices_.end() ? -1 : static_cast<int>(found - channelVoices_.begin());
}

AudioBackend::Voice MixerAudio::Play(const std::string& clip, float volume, bool loop) {
    if (!open_) return 0;
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return 0;
    // The first -1 asks for any free channel; as the loop count, -1 repeats without end and 0
    // plays once.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return 0;  // every channel is busy
    // Volume belongs to the channel and would otherwise carry over from the voice before.
    Mix_Volume(channel, MixerVolume(volume));
    const Voice voice = nextVoice_++;
    // Overwriting the slot is what makes the channel's previous id stale.
    channelVoices_[static_cast<std::size_t>(channel)] = voice;
    return voice;
}

void MixerAudio::Stop(Voice voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channelVoices_[static_cast<std::size_t>(channel)] = 0;
}

void MixerAudio::Pause(Voice voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Pause(channel);
}

void MixerAudio::Resume(Voice voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Resume(channel);
}

void MixerAudio::SetVolume(Voice voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

bool MixerAudio::IsPlaying(Voice voice) const {
    const int channel = ChannelOf(voice);
    // SDL_mixer counts a paused channel as playing, so pausing is checked separately.
    return channel >= 0 && Mix_Playing(channel) && !Mix_Paused(channel);
}

}  // namespace Engine::Sdl
