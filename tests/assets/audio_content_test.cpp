// Checks the generated audio content the way the game will meet it: through the
// manifest assets/audio/audio.json and SDL2_mixer's decoder. A clip that is listed but
// missing, does not decode, is far too long or short, clips, or is much louder or
// quieter than its neighbours fails here instead of in front of a child.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

// Only the header's list of groups is used (no framework code is linked), so the
// groups checked here are the ones the game plays.
#include "framework/e_sound_name.h"

namespace {
namespace fs = std::filesystem;
using nlohmann::json;

// Selects a clip's length limits. For the clips of a group it also decides where the peak is
// checked: effects in the group test, voices in the loudness test.
enum class ClipKind { Voice, Effect, Music };

struct LengthLimits {
    double MinSeconds;
    double MaxSeconds;
};

// Both bounds are inclusive. The switch has no default, so a compiler can warn when a kind is
// added without limits; the return after it allows only a length of zero.
LengthLimits LimitsFor(ClipKind kind) {
    switch (kind) {
        case ClipKind::Voice:
            return {0.4, 4.0};
        case ClipKind::Effect:
            return {0.01, 2.0};
        case ClipKind::Music:
            return {10.0, 600.0};
    }
    return {0.0, 0.0};
}

// Characters speak, so their clips are held to the voices' limits.
ClipKind KindOf(const SoundGroup& group) {
    // Any class other than Effect counts as Voice, so a class added later is held to the speech
    // limits until it is told apart here.
    return group.Class == SoundClass::Effect ? ClipKind::Effect : ClipKind::Voice;
}

// Keys of the manifest's timer object. Each maps straight to one path, unlike a group, which has a
// list of clips and a volume.
const char* const kTimerClips[] = {"_default", "_toSleep", "_toEat",  "_brushTeeth",
                                   "_clean",   "_walk",    "_washUp", "_onlyForParent"};
// The playlists that must exist and have their tracks decoded. Any others in the manifest only
// have their paths checked.
const char* const kPlaylists[] = {"Music", "Gameplay"};

// Spoken clips are normalised to one RMS level; music must sit well under them.
constexpr double kVoiceLoudnessToleranceDb = 2.0;
// Levels are relative to full scale, where 0 dB is an amplitude of 32768: -20 dB is a tenth of
// that, about 3277, and -0.1 dB is about 32393.
constexpr double kMusicMaxRmsDbfs = -20.0;
constexpr double kClippingPeakDbfs = -0.1;
// A hard cut at the loop point is a jump many times the tune's mean sample step; a
// faded end sits tens of dB under the track's level.
constexpr double kLoopSeamSteps = 4.0;
// A drop of 15 dB leaves about 18 percent of the amplitude.
constexpr double kLoopEndMaxDipDb = 15.0;

// Samples of one decoded clip in the mixer's opened format (interleaved S16).
struct DecodedClip {
    double Seconds = 0.0;
    int Channels = 0;
    // Channel c of frame f sits at f * Channels + c, so in stereo index 7 is the second channel of
    // frame 3.
    std::vector<int16_t> Samples;

    // Samples are widened to int because the magnitude of -32768 does not fit int16_t. That sample
    // gives exactly 0 dB.
    double PeakDbfs() const {
        int peak = 0;
        for (int16_t s : Samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        return ToDbfs(peak / 32768.0);
    }

    // Takes positions in samples, not frames, and mixes all channels into one level. The default
    // count means up to the end and is tested for separately, since first + SIZE_MAX would wrap
    // round for any first above zero. An empty range gives the silence level instead of dividing
    // by zero.
    double RmsDbfs(size_t first = 0, size_t count = SIZE_MAX) const {
        const size_t end = std::min(Samples.size(), count == SIZE_MAX ? SIZE_MAX : first + count);
        double sum = 0.0;
        for (size_t i = first; i < end; ++i) sum += static_cast<double>(Samples[i]) * Samples[i];
        return end > first ? ToDbfs(std::sqrt(sum / static_cast<double>(end - first)) / 32768.0) : -120.0;
    }

    // The logarithm of zero is minus infinity, so silence gets a finite -120 that can still be
    // sorted and compared. Half amplitude gives about -6 dB.
    static double ToDbfs(double amplitude) { return amplitude > 0 ? 20.0 * std::log10(amplitude) : -120.0; }
};

class AudioContentTest : public ::testing::Test {
  protected:
    // Runs once for all the tests here. The driver must be chosen before SDL_Init reads it, and
    // the dummy one needs no sound card. The device must be open before any clip is loaded,
    // because Mix_LoadWAV converts to the opened format.
    static void SetUpTestSuite() {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_NE(Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG, 0) << Mix_GetError();
        ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
        // The device need not open with exactly what was asked for, so the rate and channel count
        // are read back and used for every length. A different sample format cannot be worked
        // round and stops the setup.
        Uint16 format = 0;
        ASSERT_NE(Mix_QuerySpec(&_frequency, &format, &_channels), 0) << Mix_GetError();
        ASSERT_EQ(format, AUDIO_S16SYS) << "the level checks read 16-bit samples";
        std::ifstream in(AudioDir() / "audio.json");
        ASSERT_TRUE(in) << "cannot open " << (AudioDir() / "audio.json");
        _manifest = json::parse(in);
    }

    static void TearDownTestSuite() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    static fs::path AudioDir() { return fs::path(POLYANKA_ASSETS_DIR) / "audio"; }

    // Decodes one manifest path; records a failure and returns false if it cannot.
    static bool Decode(const std::string& relative, DecodedClip& clip) {
        const fs::path path = AudioDir() / relative;
        EXPECT_TRUE(fs::is_regular_file(path)) << path << " is listed but missing";
        // The chunk owns the decoded bytes and is freed on return, so the samples are copied into
        // the clip below.
        std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(Mix_LoadWAV(path.string().c_str()),
                                                               Mix_FreeChunk);
        EXPECT_NE(chunk, nullptr) << path << " does not decode: " << Mix_GetError();
        if (!chunk) return false;
        // With two channels a frame is 16 / 8 * 2 = 4 bytes, so at 22050 Hz one second is 88200
        // bytes. alen counts bytes too, which is why it is divided again to get the number of
        // samples.
        const int bytesPerFrame = SDL_AUDIO_BITSIZE(AUDIO_S16SYS) / 8 * _channels;
        clip.Channels = _channels;
        clip.Seconds = static_cast<double>(chunk->alen) / (bytesPerFrame * _frequency);
        const auto* samples = reinterpret_cast<const int16_t*>(chunk->abuf);
        clip.Samples.assign(samples, samples + chunk->alen / sizeof(int16_t));
        return true;
    }

    static void ExpectLength(const std::string& relative, const DecodedClip& clip, ClipKind kind) {
        const LengthLimits limits = LimitsFor(kind);
        EXPECT_GE(clip.Seconds, limits.MinSeconds) << relative;
        EXPECT_LE(clip.Seconds, limits.MaxSeconds) << relative;
    }

    // Where a seamless loop wraps, the step from its last sample to its first is no
    // bigger than the ordinary steps inside it, and neither end is faded out.
    static void ExpectSeamlessLoop(const std::string& relative, const DecodedClip& clip) {
        const size_t channels = static_cast<size_t>(clip.Channels);
        const size_t frames = clip.Samples.size() / channels;
        ASSERT_GT(frames, 2u) << relative;
        double stepSum = 0.0;
        // Compares each sample with the one a frame earlier, which belongs to the same channel.
        // Neighbours in the buffer would give the difference between left and right instead.
        for (size_t i = channels; i < clip.Samples.size(); ++i)
            stepSum += std::abs(clip.Samples[i] - clip.Samples[i - channels]);
        const double meanStep = stepSum / static_cast<double>(clip.Samples.size() - channels);
        for (size_t c = 0; c < channels; ++c) {
            // The wrap is measured per channel, against the mean step of all channels: with a mean
            // of 200, a jump of up to 800 passes.
            const int wrapStep = std::abs(clip.Samples[c] - clip.Samples[(frames - 1) * channels + c]);
            EXPECT_LE(wrapStep, kLoopSeamSteps * meanStep) << relative << " jumps where it loops";
        }
        // A quarter of a second, counted in samples: 22050 / 4 gives 5512 frames, or 11024 samples
        // in stereo. Multiplying by the channels last keeps the window on whole frames.
        const size_t window = static_cast<size_t>(_frequency / 4) * channels;
        // The floor follows the track's own level: one at -24 dB may not drop to -39 dB at either
        // end.
        const double floor = clip.RmsDbfs() - kLoopEndMaxDipDb;
        EXPECT_GT(clip.RmsDbfs(0, window), floor) << relative << " fades in";
        EXPECT_GT(clip.RmsDbfs(clip.Samples.size() - window, window), floor) << relative << " fades out";
    }

    static const json& Groups() { return _manifest.at("groups"); }

    // Collects the voice groups' clips, then the timer clips. Missing entries are skipped because
    // other tests report them.
    static std::vector<std::string> SpokenClips() {
        std::vector<std::string> clips;
        for (const SoundGroup& group : kSoundGroups)
            if (KindOf(group) == ClipKind::Voice && Groups().contains(group.Name))
                for (const json& clip : Groups()[group.Name].at("clips"))
                    clips.push_back(clip.get<std::string>());
        for (const char* timer : kTimerClips)
            if (_manifest.at("timer").contains(timer))
                clips.push_back(_manifest["timer"][timer].get<std::string>());
        return clips;
    }

    // Filled once by SetUpTestSuite and only read by the tests, so their order does not matter.
    static inline json _manifest;
    static inline int _frequency = 0;
    static inline int _channels = 0;
};

TEST_F(AudioContentTest, ManifestNamesExactlyTheKnownGroups) {
    std::set<std::string> known;
    for (const SoundGroup& group : kSoundGroups) {
        known.insert(group.Name);
        // Has to be fatal: Groups() is const, and looking up a missing key with [] on a const json
        // object is undefined.
        ASSERT_TRUE(Groups().contains(group.Name))
            << static_cast<int>(group.Value) << " " << group.Name << " has no entry";
        const json& entry = Groups()[group.Name];
        EXPECT_FALSE(entry.at("clips").empty()) << group.Name << " has no clip";
        const double volume = entry.at("volume").get<double>();
        EXPECT_GT(volume, 0.0) << group.Name;
        EXPECT_LE(volume, 1.0) << group.Name;
    }
    for (const auto& [name, entry] : Groups().items())
        EXPECT_TRUE(known.count(name)) << "unknown group " << name << " (reserved 28 or a misspelling?)";
}

TEST_F(AudioContentTest, ClipPathsStayInsideTheAudioFolder) {
    std::vector<std::string> paths = SpokenClips();
    for (const auto& [name, entry] : Groups().items())
        for (const json& clip : entry.at("clips")) paths.push_back(clip.get<std::string>());
    for (const auto& [name, tracks] : _manifest.at("playlists").items())
        for (const json& track : tracks) paths.push_back(track.get<std::string>());
    for (const std::string& relative : paths) {
        const fs::path path(relative);
        EXPECT_TRUE(path.is_relative()) << relative;
        // Looks at whole path components without touching the disk, so a/../b is refused although
        // it stays inside, while a name such as a..b passes.
        for (const fs::path& part : path) EXPECT_NE(part, "..") << relative << " leaves the audio folder";
    }
}

TEST_F(AudioContentTest, EveryGroupClipDecodesWithASaneLength) {
    for (const SoundGroup& group : kSoundGroups) {
        if (!Groups().contains(group.Name)) continue;  // reported by ManifestNamesExactlyTheKnownGroups
        for (const json& entry : Groups()[group.Name].at("clips")) {
            const std::string relative = entry.get<std::string>();
            DecodedClip clip;
            // Decode has already recorded the failure, so moving on lets one run report every bad
            // clip.
            if (!Decode(relative, clip)) continue;
            ExpectLength(relative, clip, KindOf(group));
            if (KindOf(group) == ClipKind::Effect) {
                EXPECT_LT(clip.PeakDbfs(), kClippingPeakDbfs) << relative << " clips";
            }
        }
    }
}

TEST_F(AudioContentTest, TimerClipsAllExistAndDecode) {
    const json& timer = _manifest.at("timer");
    for (const char* name : kTimerClips) {
        ASSERT_TRUE(timer.contains(name)) << "timer clip " << name << " missing";
        DecodedClip clip;
        if (Decode(timer[name].get<std::string>(), clip)) {
            ExpectLength(timer[name].get<std::string>(), clip, ClipKind::Voice);
        }
    }
}

TEST_F(AudioContentTest, SpokenClipsShareOneLoudness) {
    std::vector<std::pair<double, std::string>> levels;
    for (const std::string& relative : SpokenClips()) {
        DecodedClip clip;
        if (!Decode(relative, clip)) continue;
        levels.emplace_back(clip.RmsDbfs(), relative);
        EXPECT_LT(clip.PeakDbfs(), kClippingPeakDbfs) << relative << " clips";
    }
    ASSERT_FALSE(levels.empty());
    std::sort(levels.begin(), levels.end());
    // The median keeps one loud clip from shifting the yardstick. With an even count it is the
    // upper of the middle two: for -21, -20, -19 and -14 it is -19, so -21 just passes and -14
    // fails.
    const double median = levels[levels.size() / 2].first;
    for (const auto& [rms, relative] : levels) {
        EXPECT_NEAR(rms, median, kVoiceLoudnessToleranceDb) << relative << " stands out in loudness";
    }
}

TEST_F(AudioContentTest, PlaylistsLoopQuietlyUnderTheVoices) {
    const json& playlists = _manifest.at("playlists");
    for (const char* name : kPlaylists) {
        ASSERT_TRUE(playlists.contains(name)) << "playlist " << name << " missing";
        EXPECT_GE(playlists[name].size(), 2u) << name;
        for (const json& entry : playlists[name]) {
            const std::string relative = entry.get<std::string>();
            DecodedClip clip;
            if (!Decode(relative, clip)) continue;
            ExpectLength(relative, clip, ClipKind::Music);
            EXPECT_LE(clip.RmsDbfs(), kMusicMaxRmsDbfs) << relative << " is too loud under voices";
            // A fatal check inside the helper leaves only the helper, so the remaining tracks are
            // still examined.
            ExpectSeamlessLoop(relative, clip);
        }
    }
}

}  // namespace
