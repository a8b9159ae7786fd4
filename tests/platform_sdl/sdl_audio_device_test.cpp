#include "engine/platform/sdl/sdl_audio_device.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/audio/clip_info.h"
#include "engine/core/log_capture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wav_writer.h"

using engine::SdlAudioDevice;

namespace {

// A mono 16-bit tone at 22.05 kHz (the mixer converts it).
void WriteTone(const std::filesystem::path& file, double seconds) {
    const int rate = 22050;
    testsupport::WriteWav(file, rate, static_cast<uint32_t>(seconds * rate),
                          [](uint32_t i) { return static_cast<int16_t>(12000 * std::sin(i * 0.0627)); });
}

// The disk driver writes what the mixer plays to a file, paced like a sound
// card. The tests wait on what the output holds, never for a fixed time.
class DiskAudio : public ::testing::Test {
  protected:
    static constexpr uintmax_t kBytesPerSecond = SdlAudioDevice::kRate * 2 * 2;  // 16-bit stereo

    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", Out().c_str(), 1);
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
    std::filesystem::path Out() const { return dir.Path() / "out.raw"; }

    // Bytes the driver has put in the file so far: how far the output has got.
    uintmax_t Written() const {
        std::error_code ec;
        uintmax_t n = std::filesystem::file_size(Out(), ec);
        return ec ? 0 : n;
    }
    // The limit only bounds a failure; the wait ends as soon as `done` holds.
    // The device is updated meanwhile, as the game does once a frame.
    bool WaitUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            if (device) device->Update();
        }
        return true;
    }
    // Every sample of the output (both channels); close the device first.
    std::vector<int16_t> Output() const {
        std::ifstream raw(Out(), std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(raw)), std::istreambuf_iterator<char>());
        std::vector<int16_t> pcm(bytes.size() / 2);
        std::memcpy(pcm.data(), bytes.data(), pcm.size() * 2);
        return pcm;
    }
    // Seconds from the first to the last sample louder than `level`.
    static double LoudSpan(const std::vector<int16_t>& pcm, int level) {
        size_t first = pcm.size(), last = 0;
        for (size_t i = 0; i < pcm.size(); ++i) {
            if (std::abs(pcm[i]) <= level) continue;
            first = std::min(first, i);
            last = i;
        }
        return first > last ? 0 : static_cast<double>(last - first) / 2 / SdlAudioDevice::kRate;
    }

    testsupport::TempDir dir{"sdl_audio"};
    std::unique_ptr<SdlAudioDevice> device;
};

TEST_F(DiskAudio, VoicesPlayForTheClipsLengthAndReallyReachTheOutput) {
    EXPECT_NEAR(device->ClipLength(Clip("short.wav")), 0.3, 0.01);
    int voice = device->Play(Clip("short.wav"), 1, false);
    ASSERT_GT(voice, 0);
    EXPECT_TRUE(device->IsPlaying(voice));
    ASSERT_TRUE(WaitUntil([&] { return !device->IsPlaying(voice); })) << "never over";
    device.reset();  // closes the output file
    auto pcm = Output();
    ASSERT_GT(pcm.size(), 1000u);
    // The whole tone went out, in the output's own time: 0.3 s of it.
    EXPECT_NEAR(LoudSpan(pcm, 2000), 0.3, 0.01);
}

TEST_F(DiskAudio, AGameClipReachesTheOutputWholeAndOnce) {
    auto clip = std::filesystem::path(POLYANKA_ASSETS_DIR) / "audio" / "voices" / "CorrectMove2_1.ogg";
    auto length = engine::ReadClipLength(clip);
    ASSERT_TRUE(length.has_value());
    EXPECT_NEAR(device->ClipLength(clip), *length, 0.01);
    // The samples the output must hold: the clip decoded as the device decodes it.
    Mix_Chunk* decoded = Mix_LoadWAV(clip.c_str());
    ASSERT_NE(decoded, nullptr) << Mix_GetError();
    std::vector<int16_t> want(decoded->alen / 2);
    std::memcpy(want.data(), decoded->abuf, want.size() * 2);
    Mix_FreeChunk(decoded);

    int voice = device->Play(clip, 1, false);
    ASSERT_GT(voice, 0);
    ASSERT_TRUE(WaitUntil([&] { return !device->IsPlaying(voice); })) << "never over";
    device.reset();
    auto pcm = Output();
    auto sounding = [](const std::vector<int16_t>& v) {
        return static_cast<size_t>(std::find_if(v.begin(), v.end(), [](int16_t x) { return x != 0; }) -
                                   v.begin());
    };
    size_t wantFrom = sounding(want), gotFrom = sounding(pcm);
    ASSERT_LT(wantFrom, want.size()) << "the clip is silent";
    ASSERT_LT(gotFrom, pcm.size()) << "the output is silent";
    ASSERT_GE(gotFrom, wantFrom);
    size_t at = gotFrom - wantFrom;  // where the clip starts in the output
    ASSERT_LE(at + want.size(), pcm.size()) << "the clip was cut off";
    EXPECT_TRUE(std::equal(want.begin(), want.end(), pcm.begin() + static_cast<std::ptrdiff_t>(at)))
        << "the output differs from the clip";
    EXPECT_TRUE(std::all_of(pcm.begin() + static_cast<std::ptrdiff_t>(at + want.size()), pcm.end(),
                            [](int16_t x) { return x == 0; }))
        << "more than the clip once";
}

TEST_F(DiskAudio, StopLoopAndIdsThatOutliveTheirChannel) {
    int looped = device->Play(Clip("short.wav"), 0.5f, true);
    uintmax_t startedAt = Written();
    int stopped = device->Play(Clip("long.wav"), 1, false);
    ASSERT_GT(looped, 0);
    ASSERT_GT(stopped, 0);
    EXPECT_NE(looped, stopped);
    device->Stop(stopped);
    EXPECT_FALSE(device->IsPlaying(stopped));
    // Half a second has gone out since the loop started (the file lags what is
    // mixed by a buffer or two): a 0.3 s clip that did not loop would be over.
    ASSERT_TRUE(WaitUntil([&] { return Written() >= startedAt + kBytesPerSecond / 2; }));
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

// Clips are decoded off the frame: a play of one not decoded yet counts as
// playing at once and sounds once it is ready; one stopped before that never
// sounds at all.
TEST_F(DiskAudio, APlayWaitsForItsClipAndAStopBeforeThatKeepsItSilent) {
    WriteTone(dir.Path() / "other.wav", 2);
    int silenced = device->Play(Clip("other.wav"), 1, false);
    ASSERT_GT(silenced, 0);
    EXPECT_TRUE(device->IsPlaying(silenced));
    device->Stop(silenced);
    EXPECT_FALSE(device->IsPlaying(silenced));
    int voice = device->Play(Clip("short.wav"), 1, false);
    ASSERT_GT(voice, 0);
    EXPECT_TRUE(device->IsPlaying(voice)) << "waiting for its clip counts as playing";
    ASSERT_TRUE(WaitUntil([&] { return !device->IsPlaying(voice) && device->Decoding() == 0; }));
    device->Update();
    EXPECT_FALSE(device->IsPlaying(silenced)) << "the stopped play never started";
    device.reset();
    // Only the short clip sounded: not the 2 s one stopped before it was ready.
    EXPECT_NEAR(LoudSpan(Output(), 2000), 0.3, 0.01);
}

// A clip that cannot be decoded plays nothing: its voice ends, it is told
// once, and a later play of it is no voice.
TEST_F(DiskAudio, AClipThatCannotBeDecodedEndsItsVoiceAndIsToldOnce) {
    engine::LogCapture log;
    std::ofstream(dir.Path() / "broken.ogg") << "OggS but nothing of a clip";
    int voice = device->Play(Clip("broken.ogg"), 1, false);
    ASSERT_GT(voice, 0) << "not known to be broken until decoded";
    ASSERT_TRUE(WaitUntil([&] { return !device->IsPlaying(voice); }));
    EXPECT_EQ(device->Play(Clip("broken.ogg"), 1, false), 0);
    EXPECT_EQ(log.CountContaining("broken.ogg"), 1);
}

// Decoded clips are kept within the device's budget, the one played least
// recently going first, never one that plays; a clip asked for ahead is ready
// when it is played.
TEST(SdlAudioBudget, DecodedClipsStayWithinTheBudgetAndOnlyIdleOnesGo) {
    testsupport::TempDir dir{"sdl_audio_budget"};
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // A second of 44.1 kHz 16-bit stereo is 176 400 bytes: room for about two.
    SdlAudioDevice device(400 * 1000);
    std::string error;
    ASSERT_TRUE(device.Open(error)) << error;
    unsetenv("SDL_AUDIODRIVER");
    for (const char* name : {"a.wav", "b.wav", "c.wav", "long.wav"})
        WriteTone(dir.Path() / name, std::string(name) == "long.wav" ? 3 : 1);
    auto ready = [&] {
        for (int i = 0; i < 2000 && device.Decoding() > 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        device.Update();
    };
    device.Preload(dir.Path() / "a.wav");
    ready();
    EXPECT_EQ(device.CachedClipCount(), 1) << "decoded ahead, with nothing playing";
    device.Preload(dir.Path() / "b.wav");
    ready();
    EXPECT_EQ(device.CachedClipCount(), 2);
    // A clip bigger than the budget, playing: the idle ones give way, it stays.
    const int longVoice = device.Play(dir.Path() / "long.wav", 0, true);
    ready();
    EXPECT_TRUE(device.IsPlaying(longVoice));
    EXPECT_EQ(device.CachedClipCount(), 1) << "only the one that plays";
    device.Stop(longVoice);
    const int first = device.Play(dir.Path() / "c.wav", 0, false);
    ready();
    EXPECT_LE(device.CachedBytes(), 400u * 1000) << "the stopped clip goes once over the budget";
    EXPECT_EQ(device.CachedClipCount(), 1);
    // A clip let go of goes once nothing plays it, and is decoded again when wanted.
    device.Stop(first);
    const int c = device.Play(dir.Path() / "c.wav", 0, true);
    device.Forget(dir.Path() / "c.wav");
    EXPECT_EQ(device.CachedClipCount(), 1) << "still playing";
    device.Stop(c);
    device.Update();
    EXPECT_EQ(device.CachedClipCount(), 0);
    EXPECT_EQ(device.CachedBytes(), 0u);
    device.Preload(dir.Path() / "c.wav");
    ready();
    EXPECT_EQ(device.CachedClipCount(), 1);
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
