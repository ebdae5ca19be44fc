/*
 * Keeps a volume and a playback record (voice, playing, paused) and forwards changes to the
 * backend, which each method looks up anew. Voice 0 stands for no voice, so the calls that address
 * one are skipped for it and only the record changes.
 */
#include "engine/scene/AudioSource.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"

namespace Engine {

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    AudioBackend* backend = AudioBackend::Current();
    if (backend && playback_.voice != 0) backend->SetVolume(playback_.voice, volume_);
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning("[AudioSource] " + GetObject().GetName() + " cannot play while it is disabled or inactive.");
        return;
    }
    // The old voice must end first: its number is overwritten below, and nothing could stop it
    // afterwards.
    Stop();
    AudioBackend* backend = AudioBackend::Current();
    playback_.voice = backend ? backend->Play(clip, volume_, loop) : 0;
    // With a backend, a clip it cannot play is over at once; without one the source only keeps its state.
    playback_.playing = !backend || playback_.voice != 0;
}

void AudioSource::Stop() {
    AudioBackend* backend = AudioBackend::Current();
    if (backend && playback_.voice != 0) backend->Stop(playback_.voice);
    playback_.voice = 0;
    playback_.playing = false;
    playback_.paused = false;
}

void AudioSource::Pause() {
    if (!playback_.playing || playback_.paused) return;
    playback_.paused = true;
    AudioBackend* backend = AudioBackend::Current();
    if (backend && playback_.voice != 0) backend->Pause(playback_.voice);
}

void AudioSource::UnPause() {
    if (!playback_.paused) return;
    playback_.paused = false;
    AudioBackend* backend = AudioBackend::Current();
    if (backend && playback_.voice != 0) backend->Resume(playback_.voice);
}

bool AudioSource::IsPlaying() const {
    if (!playback_.playing || playback_.paused) return false;
    // Playing without a voice means Play found no backend, so the record alone answers.
    if (playback_.voice == 0) return true;
    const AudioBackend* backend = AudioBackend::Current();
    // A clip that runs out does not clear the playing flag; the backend is asked instead.
    return backend && backend->IsPlaying(playback_.voice);
}

void AudioSource::Read(TemplateFields& fields) {
    fields.Read("clip", clip);
    fields.Read("loop", loop);
    float volume = volume_;
    fields.Read("volume", volume);
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace Engine
