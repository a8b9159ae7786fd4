#include <gtest/gtest.h>

#include "engine/core/log_capture.h"
#include "engine/platform/sdl/libav/libav_video_decoder.h"
#include "engine/platform/sdl/video_module_loader.h"
#include "engine/render/video_player.h"
#include "engine/render/webm_duration.h"
#include "tests/platform_sdl/sdl_test_scene.h"

using namespace engine;
using sdltest::Near;

namespace {

const std::filesystem::path kClip = std::filesystem::path(POLYANKA_ASSETS_DIR) / "video" / "intro.webm";
// The start-up film opens on the menu's glade: sky at the top, meadow below.
const Color kSky{0x9D / 255.f, 0xD7 / 255.f, 0xF4 / 255.f, 1};
const Color kMeadow{0x9E / 255.f, 0xD6 / 255.f, 0x76 / 255.f, 1};
constexpr double kClipSeconds = 7.0;

// Rows follow one another without padding, four bytes a pixel: (480, 12) in a 960-wide frame
// starts at byte (12 * 960 + 480) * 4 = 48000. The coordinates are not checked, so they must lie
// inside the frame.
Color PixelOf(const VideoPlayer::Frame& f, int x, int y) {
    const uint8_t* p = f.Rgba + (static_cast<size_t>(y) * f.Width + x) * 4;
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

TEST(LibavVideo, TheStartUpClipIsShortSmallAndDecodes) {
    // At the design size, clean on a 1080p screen, and still small.
    EXPECT_LT(std::filesystem::file_size(kClip), 2000u * 1000);
    EXPECT_NEAR(LibavVideoDecoder::ProbeDuration(kClip), kClipSeconds, 0.05);
    EXPECT_EQ(LibavVideoDecoder::ProbeDuration("/no/such/clip.webm"), 0);
    EXPECT_EQ(LibavVideoDecoder::Open("/no/such/clip.webm"), nullptr);

    auto d = LibavVideoDecoder::Open(kClip);
    ASSERT_NE(d, nullptr);
    const VideoPlayer::Frame* first = d->FrameAt(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Width, 1920);
    EXPECT_EQ(first->Height, 1080);
    uint64_t s0 = first->Serial;
    EXPECT_EQ(d->FrameAt(0.01)->Serial, s0) << "the same picture until the next one is due";
    const VideoPlayer::Frame* mid = d->FrameAt(2);
    EXPECT_GT(mid->Serial, s0);
    EXPECT_TRUE(Near(PixelOf(*mid, 960, 24), kSky, 0.08f));
    EXPECT_TRUE(Near(PixelOf(*mid, 960, 1000), kMeadow, 0.08f));
    // Asking for an earlier time starts over.
    const VideoPlayer::Frame* again = d->FrameAt(1);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(Near(PixelOf(*again, 960, 24), kSky, 0.08f));
}

// Headless runs take the length from the clip's header instead of libav: both must agree.
TEST(LibavVideo, TheHeaderStatesTheLengthLibavFinds) {
    EXPECT_NEAR(WebmDuration(kClip), LibavVideoDecoder::ProbeDuration(kClip), 1e-3);
    EXPECT_NEAR(VideoModuleLoader::ProbeDuration(kClip), kClipSeconds, 1e-3);
    // A clip that is no WebM is measured by the module.
    const std::filesystem::path notWebm =
        std::filesystem::path(POLYANKA_ASSETS_DIR) / "icons" / "polyanka.svg";
    EXPECT_EQ(WebmDuration(notWebm), 0);
    // The expected length is whatever libav says for this file; the point is that the loader falls
    // back to it when the header reader gives 0.
    EXPECT_EQ(VideoModuleLoader::ProbeDuration(notWebm), LibavVideoDecoder::ProbeDuration(notWebm));
}

// A scene with a video player aimed at an image; hooks as the platform sets them.
class PlayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Whatever an earlier window in this process installed.
        VideoPlayer::SetDecoderFactory(nullptr);
        VideoPlayer::SetDurationProbe(nullptr);
        std::filesystem::create_directories(scene.Dir() / "video");
        std::filesystem::copy_file(kClip, scene.Dir() / "video" / "intro.webm");
        image = scene.AddImage("Screen", "red_square.svg", {200, 100});
        player = scene.CanvasObject()->AddComponent<VideoPlayer>();
        player->Clip = "video/intro.webm";
        player->TargetImage = image;
        player->OnEndReached.Add(this, [this] { ++ends; });
    }
    void TearDown() override {
        VideoPlayer::SetDecoderFactory(nullptr);
        VideoPlayer::SetDurationProbe(nullptr);
    }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) scene.Rt().Tick(1 / 60.f);
    }

    sdltest::PictureScene scene;
    Image* image = nullptr;
    VideoPlayer* player = nullptr;
    int ends = 0;
};

TEST_F(PlayerTest, HeadlessTheClipEndsOnceAfterItsRealLength) {
    // A length probe without a decoder factory is the headless set-up: the player can count time
    // but has no pictures.
    VideoPlayer::SetDurationProbe(&LibavVideoDecoder::ProbeDuration);
    player->Play();
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_NEAR(player->Duration(), kClipSeconds, 0.05);
    EXPECT_EQ(VideoPlayer::FrameFor(image), nullptr) << "nothing is decoded headless";
    Run(kClipSeconds - 0.1);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(player->IsPlaying());
    Run(0.2);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->IsPlaying());
    Run(1);
    EXPECT_EQ(ends, 1);
    // Played again: ends again. Stopped: no end at all.
    player->Play();
    Run(1);
    player->Stop();
    // Seven more seconds would have reached the end had the replay not been stopped after one, so
    // the count must stay at 1.
    Run(kClipSeconds);
    EXPECT_EQ(ends, 1);
}

// Through the video module, found beside the test program as the game finds it beside itself.
TEST_F(PlayerTest, InTheWindowItsPicturesReplaceTheImage) {
    LogCapture log;
    VideoModuleLoader::InstallDecoding();
    scene.Draw();
    EXPECT_TRUE(Near(scene.Pixel(100, 10), {1, 0, 0, 1})) << "the image's own picture before playing";
    player->Play();
    Run(2);
    ASSERT_NE(VideoPlayer::FrameFor(image), nullptr);
    scene.Draw();
    EXPECT_TRUE(Near(scene.Pixel(100, 10), kSky, 0.08f));
    EXPECT_TRUE(Near(scene.Pixel(100, 95), kMeadow, 0.08f));
    EXPECT_TRUE(VideoModuleLoader::Loaded());
    player->Stop();
    EXPECT_EQ(VideoPlayer::FrameFor(image), nullptr);
    EXPECT_FALSE(VideoModuleLoader::Loaded()) << "let go with the last clip";
    scene.Draw();
    EXPECT_TRUE(Near(scene.Pixel(100, 10), {1, 0, 0, 1}));
    // A clip played again loads it again, and ends it again when it runs out.
    player->Play();
    Run(1);
    ASSERT_NE(VideoPlayer::FrameFor(image), nullptr);
    EXPECT_TRUE(VideoModuleLoader::Loaded());
    Run(kClipSeconds);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(VideoModuleLoader::Loaded());
    EXPECT_EQ(log.CountContaining("Videos are not played"), 0);
}

TEST_F(PlayerTest, AClipThatCannotPlayEndsAtOnceWithALogLine) {
    VideoPlayer::SetDurationProbe(&LibavVideoDecoder::ProbeDuration);
    LogCapture log;
    player->Clip = "video/missing.webm";
    player->Play();
    // No tick has run since Play, so the end is signalled inside that call; a listener waiting for
    // the film is not left hanging.
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(log.CountContaining("video/missing.webm"), 1);
}

}  // namespace
