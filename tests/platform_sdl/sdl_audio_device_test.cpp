#include "engine/platform/sdl/sdl_audio_device.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/core/log_capture.h"
#include "tests/support/temp_dir.h"

using engine::SdlAudioDevice;

namespace {

// A mono 16-bit tone at 22.05 kHz (the mixer converts it).
void WriteTone(const std::filesystem::path& file, double seconds) {
    const int rate = 22050;
    uint32_t n = static_cast<uint32_t>(seconds * rate);
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + n * 2);
    out.write("WAVEfmt ", 8);
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out.write("data", 4);
    u32(n * 2);
    for (uint32_t i = 0; i < n; ++i)
        u16(static_cast<uint16_t>(static_cast<int16_t>(12000 * std::sin(i * 0.0627))));
}

void Sleep(double s) {
    std::this_thread::sleep_for(std::chrono::duration<double>(s));
}

// The disk driver writes what the mixer plays to a file, in real time.
class DiskAudio : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (dir.Path() / "out.raw").c_str(), 1);
        WriteTone(dir.Path() / "short.wav", 0.3);
        WriteTone(dir.Path() / "long.wav", 5);
        device = std::make_unique<SdlAudioDevice>();
        std::string error;
        ASSERT_TRUE(device->Open(error)) << error;
    }
    void TearDown() override {
        device.reset();
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }
    std::filesystem::path Clip(const char* name) const { return dir.Path() / name; }

    testsupport::TempDir dir{"sdl_audio"};
    std::unique_ptr<SdlAudioDevice> device;
};

TEST_F(DiskAudio, VoicesPlayForTheClipsLengthAndReallyReachTheOutput) {
    EXPECT_NEAR(device->ClipLength(Clip("short.wav")), 0.3, 0.01);
    int voice = device->Play(Clip("short.wav"), 1, false);
    ASSERT_GT(voice, 0);
    EXPECT_TRUE(device->IsPlaying(voice));
    Sleep(0.7);
    EXPECT_FALSE(device->IsPlaying(voice)) << "over after its 0.3 s";
    device.reset();  // closes the output file
    std::ifstream raw(dir.Path() / "out.raw", std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(raw)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 1000u);
    size_t loud = 0;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        int16_t s =
            static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) | (static_cast<uint8_t>(bytes[i + 1]) << 8));
        if (std::abs(s) > 2000) ++loud;
    }
    EXPECT_GT(loud, 1000u) << "the tone is in the output";
}

TEST_F(DiskAudio, StopLoopAndIdsThatOutliveTheirChannel) {
    int looped = device->Play(Clip("short.wav"), 0.5f, true);
    int stopped = device->Play(Clip("long.wav"), 1, false);
    ASSERT_GT(looped, 0);
    ASSERT_GT(stopped, 0);
    EXPECT_NE(looped, stopped);
    device->Stop(stopped);
    EXPECT_FALSE(device->IsPlaying(stopped));
    Sleep(0.5);
    EXPECT_TRUE(device->IsPlaying(looped)) << "a loop goes on past its clip's end";
    // The stopped voice's channel is free again; a new play may take it, and the
    // old id must not come to life with it, nor stop it.
    int next = device->Play(Clip("long.wav"), 1, false);
    ASSERT_GT(next, 0);
    EXPECT_NE(next, stopped);
    EXPECT_FALSE(device->IsPlaying(stopped));
    device->Stop(stopped);
    device->SetVolume(stopped, 0);
    EXPECT_TRUE(device->IsPlaying(next));
    device->Stop(looped);
    EXPECT_FALSE(device->IsPlaying(looped));
    EXPECT_EQ(device->CachedClipCount(), 2) << "each clip decoded once";
}

TEST_F(DiskAudio, MoreVoicesThanChannelsAllGetOne) {
    std::vector<int> voices;
    for (int i = 0; i < SdlAudioDevice::kChannels + 8; ++i)
        voices.push_back(device->Play(Clip("long.wav"), 0.1f, false));
    for (int v : voices) {
        EXPECT_GT(v, 0);
        EXPECT_TRUE(device->IsPlaying(v));
    }
}

TEST_F(DiskAudio, AMissingClipIsNoVoice) {
    engine::LogCapture log;
    EXPECT_EQ(device->Play(Clip("nothing.ogg"), 1, false), 0);
    EXPECT_EQ(device->ClipLength(Clip("nothing.ogg")), 0);
    EXPECT_FALSE(device->IsPlaying(0));
    EXPECT_EQ(log.CountContaining("nothing.ogg"), 1);
}

TEST(SdlAudio, WithNoOutputTheGameGoesOnSilent) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    engine::LogCapture log;
    auto device = SdlAudioDevice::OpenOrSilent();
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(dynamic_cast<SdlAudioDevice*>(device.get()), nullptr);
    EXPECT_EQ(log.CountContaining("No sound output"), 1);
}

}  // namespace
