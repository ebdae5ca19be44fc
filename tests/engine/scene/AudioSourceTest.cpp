/*
 * Runs an AudioSource first without a backend, where it only tracks its state, and then against a
 * fake that records each request as text. The fake numbers voices from 1, so a single comparison
 * at the end covers order, volume, looping and which voice was meant. The backend is installed
 * through a static call and shared by all sources, so the test has to remove it again.
 */
#include "engine/scene/AudioSource.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "support/SceneFixture.h"

namespace {

using Engine::AudioBackend;
using Engine::AudioSource;

// Remembers what it was asked to do; a voice plays until stopped or ended by the test.
class FakeBackend : public AudioBackend {
public:
    // Fails with 0 before anything is recorded. Real voices start at 1, since last is raised
    // before use, so 0 cannot be mistaken for one. Volume is logged in whole percent: 0.5 becomes
    // 50.
    Voice Play(const std::string& clip, float volume, bool loop) override {
        if (clip == "Missing") return 0;
        calls.push_back("play " + clip + (loop ? " loop" : "") + " " + std::to_string(static_cast<int>(volume * 100)));
        playing[++last] = true;
        return last;
    }
    void Stop(Voice voice) override {
        calls.push_back("stop " + std::to_string(voice));
        playing[voice] = false;
    }
    void Pause(Voice voice) override { calls.push_back("pause " + std::to_string(voice)); }
    void Resume(Voice voice) override { calls.push_back("resume " + std::to_string(voice)); }
    void SetVolume(Voice voice, float volume) override {
        calls.push_back("volume " + std::to_string(voice) + " " + std::to_string(static_cast<int>(volume * 100)));
    }
    // at() throws for a voice that was never handed out, so a source asking about voice 0 would
    // fail the test.
    bool IsPlaying(Voice voice) const override { return playing.at(voice); }

    std::vector<std::string> calls;
    std::map<Voice, bool> playing;
    Voice last = 0;
};

class AudioSourceTest : public TestSupport::SceneFixture {
protected:
    AudioSource& source = canvas.CreateChild("Sound").AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, WithoutABackendItIsSilentButKeepsItsState) {
    source.clip = "Sounds/Bell";
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());

    TestSupport::LogCapture logs;
    // The source is still disabled, so Play is refused with a message.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(logs.Contains("[AudioSource]"));
}

TEST_F(AudioSourceTest, PlaysThroughTheInstalledBackend) {
    FakeBackend backend;
    AudioBackend::Install(&backend);
    source.clip = "Sounds/Rain";
    source.loop = true;
    // Clamped to 1, which shows as 100 in the first recorded call.
    source.SetVolume(2);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    source.SetVolume(0.5f);
    source.Pause();
    source.UnPause();
    backend.playing[1] = false;  // the clip ended
    EXPECT_FALSE(source.IsPlaying());
    // Stops the old voice 1 first, although its clip has ended, and then gets voice 2 at the
    // volume set last.
    source.Play();
    AudioSource& copy = *source.GetObject().Clone(&canvas)->GetComponent<AudioSource>();
    // The clone does not take over voice 2; otherwise two sources would control one voice.
    EXPECT_FALSE(copy.IsPlaying());
    source.GetObject().Destroy();
    Frame();
    copy.clip = "Missing";
    copy.Play();
    EXPECT_FALSE(copy.IsPlaying());
    // The fake is a local, while the scene with the copy lives until the fixture is torn down.
    AudioBackend::Install(nullptr);
    EXPECT_EQ(backend.calls, (std::vector<std::string>{"play Sounds/Rain loop 100", "volume 1 50", "pause 1", "resume 1",
                                                       "stop 1", "play Sounds/Rain loop 50", "stop 2"}));
}

}  // namespace
