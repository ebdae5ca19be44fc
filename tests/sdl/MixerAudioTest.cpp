/*
 * Plays real clips through the mixer on a silent device and checks the handles it returns. The
 * fixture writes a short tone into a temporary folder and makes that folder the content root,
 * where the mixer looks up clips by path. A handle stands for one playback, not for a channel, and
 * 0 means that nothing was started.
 */
#include "engine/sdl/MixerAudio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "engine/Resources.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using Engine::Sdl::MixerAudio;

// Writes a second of a quiet tone as a 16-bit mono WAV file.
void WriteTone(const std::filesystem::path& file) {
    constexpr std::uint32_t kRate = 22050;
    std::vector<std::int16_t> samples(kRate);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>(1000 * std::sin(static_cast<double>(i) * 0.1));
    }
    // Two bytes per sample: 22050 samples make 44100 bytes.
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::ofstream out(file, std::ios::binary);
    const auto put32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto put16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first eight bytes: 36 bytes of remaining header plus 44100
    // of data give 44136.
    put32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(kRate);
    // Bytes per second, followed by the bytes in one sample frame and the bits in one sample.
    put32(kRate * 2);
    put16(2);
    put16(16);
    out.write("data", 4);
    put32(dataBytes);
    out.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
}

class MixerAudioTest : public testing::Test {
protected:
    MixerAudioTest() {
        std::filesystem::create_directories(content.Path() / "Sounds");
        WriteTone(content.Path() / "Sounds" / "Bell.wav");
        Engine::Resources::SetContentRoot(content.Path());
    }
    // The content root is shared by the whole process, so it is reset before the folder goes away.
    ~MixerAudioTest() override { Engine::Resources::SetContentRoot({}); }

    TestSupport::TempFolder content;
    bool silentDevice = setenv("SDL_AUDIODRIVER", "dummy", 1) == 0;  // before the mixer opens
    MixerAudio audio;
};

TEST_F(MixerAudioTest, PlaysPausesAndStopsAVoice) {
    ASSERT_TRUE(audio.IsOpen());
    // The path has no extension here, while the next test gives ".wav". Both forms find Bell.wav.
    const auto voice = audio.Play("Sounds/Bell", 0.5f, true);
    ASSERT_NE(voice, 0u);
    EXPECT_TRUE(audio.IsPlaying(voice));
    audio.Pause(voice);
    EXPECT_FALSE(audio.IsPlaying(voice));
    audio.Resume(voice);
    EXPECT_TRUE(audio.IsPlaying(voice));
    audio.Stop(voice);
    EXPECT_FALSE(audio.IsPlaying(voice));
}

TEST_F(MixerAudioTest, AStaleVoiceCannotTouchTheClipThatTookItsChannel) {
    ASSERT_TRUE(audio.IsOpen());
    const auto first = audio.Play("Sounds/Bell.wav", 1, true);
    audio.Stop(first);
    const auto second = audio.Play("Sounds/Bell.wav", 1, true);
    ASSERT_NE(second, 0u);
    EXPECT_NE(second, first);
    // The old handle must have no effect now, even if the second clip took over the channel it
    // used.
    audio.Stop(first);
    audio.Pause(first);
    EXPECT_TRUE(audio.IsPlaying(second));
    EXPECT_FALSE(audio.IsPlaying(first));
}

TEST_F(MixerAudioTest, AMissingClipIsLoggedOnceAndPlaysNothing) {
    ASSERT_TRUE(audio.IsOpen());
    TestSupport::LogCapture logs;
    EXPECT_EQ(audio.Play("Sounds/Choir", 1, false), 0u);
    EXPECT_EQ(audio.Play("Sounds/Choir", 1, false), 0u);
    // Both attempts return 0, but the missing clip is reported just once, so a repeated sound does
    // not flood the log.
    EXPECT_EQ(logs.Warnings(), 1u);
    EXPECT_TRUE(logs.Contains("Sounds/Choir"));
    // The handle of a failed Play may be asked about and simply is not playing.
    EXPECT_FALSE(audio.IsPlaying(0));
}

}  // namespace
