#include <gtest/gtest.h>

#include <fstream>

#include "app/command_line.h"
#include "app/game_app.h"
#include "engine/core/game_object.h"
#include "engine/platform/sdl/offscreen_renderer.h"
#include "engine/render/draw_info.h"
#include "shell/lock_privacy.h"
#include "tests/support/temp_dir.h"

using namespace engine;

namespace {

// Width and height from a PNG's header.
std::pair<uint32_t, uint32_t> PngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char h[24] = {};
    in.read(reinterpret_cast<char*>(h), 24);
    if (std::string(reinterpret_cast<char*>(h) + 1, 3) != "PNG") return {0, 0};
    auto be = [&](int i) {
        return uint32_t(h[i]) << 24 | uint32_t(h[i + 1]) << 16 | uint32_t(h[i + 2]) << 8 | h[i + 3];
    };
    return {be(16), be(20)};
}

bool Same(Color a, Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.03f;
}

// The real game, headless at 1280 x 800, with the real assets.
class MenuShot : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* argv[] = {"polyanka",   "--headless",        "--size",      "1280x800", "--seed", "3",
                              "--data-dir", data.Path().c_str(), "--cache-dir", "none"};
        app::CommandLine cl = app::ParseCommandLine(10, argv);
        cl.assetsDir = POLYANKA_ASSETS_DIR;
        ASSERT_TRUE(game.Init(cl));
        // A fresh data directory: accept the consent, then let the splash and
        // the start-up video pass until the buttons are in.
        GameObject* privacy = game.Runtime().FindObject("Menu/Privacy");
        ASSERT_NE(privacy, nullptr);
        privacy->GetComponent<LockPrivacy>()->ClickYes();
        for (int i = 0; i < 60 * 10; ++i) game.Step();
    }
    testsupport::TempDir data{"sdl_menu"};
    app::GameApp game;
};

TEST_F(MenuShot, TheMenuIsDrawnWithItsButtonsWhereTheyAre) {
    OffscreenRenderer shot;
    std::string error;
    ASSERT_TRUE(shot.Render(game.Runtime(), error)) << error;
    ASSERT_EQ(shot.Width(), 1280);
    ASSERT_EQ(shot.Height(), 800);
    // Not blank: many colours over the frame.
    std::vector<Color> seen;
    for (int y = 0; y < 800; y += 40)
        for (int x = 0; x < 1280; x += 40) {
            Color c = shot.PixelAt(x, y);
            if (std::none_of(seen.begin(), seen.end(), [&](Color s) { return Same(s, c); }))
                seen.push_back(c);
        }
    EXPECT_GT(seen.size(), 20u);

    // The Memory button covers its screen position; without it, the background shows there.
    GameObject* memory = game.Runtime().FindObject("Menu/LevelButtons/Memory");
    ASSERT_NE(memory, nullptr);
    Vec2 at = ScreenPositionOf(*memory);
    int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    ASSERT_TRUE(x > 0 && x < 1280 && y > 0 && y < 800);
    Color withButton = shot.PixelAt(x, y);
    Color farAway = shot.PixelAt(640, 60);
    memory->SetActive(false);
    ASSERT_TRUE(shot.Render(game.Runtime(), error)) << error;
    Color background = shot.PixelAt(x, y);
    EXPECT_FALSE(Same(withButton, background));
    // Only the button went: far from it the frame is as it was.
    EXPECT_TRUE(Same(shot.PixelAt(640, 60), farAway));
    memory->SetActive(true);
}

TEST_F(MenuShot, HeadlessScreenshotsArePngFilesOfTheScreenSize) {
    auto file = data.Path() / "menu.png";
    std::string error;
    ASSERT_TRUE(game.Backend().Screenshot(file.string(), error)) << error;
    EXPECT_EQ(PngSize(file), std::make_pair(1280u, 800u));
    EXPECT_GT(std::filesystem::file_size(file), 20000u) << "a real picture, not an empty frame";
    EXPECT_FALSE(game.Backend().Screenshot((data.Path() / "no" / "dir" / "x.png").string(), error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
