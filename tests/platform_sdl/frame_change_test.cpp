/*
 * Builds a draw list from a small scene after each alteration and checks that FrameChange reports
 * a difference once, then none until something visible differs or Invalidate is called.
 */
#include "engine/platform/sdl/frame_change.h"

#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "tests/platform_sdl/sdl_test_scene.h"

using namespace engine;

namespace {

TEST(FrameChange, OnlyAFrameThatLooksDifferentIsDrawnAgain) {
    sdltest::PictureScene s;
    Image* image = s.AddImage("Red", "red_square.svg", {40, 40});
    DrawList list;
    FrameChange change;
    // Each call also sets the frame the next one is compared with, so the order of the calls
    // matters.
    auto changed = [&] {
        list.Build(s.Rt());
        return change.Changed(list);
    };
    EXPECT_TRUE(changed()) << "nothing drawn yet";
    EXPECT_FALSE(changed());
    image->GetTransform().SetLocalPosition({1, 0, 0});
    EXPECT_TRUE(changed());
    EXPECT_FALSE(changed());
    image->Color.a = 0.9f;
    EXPECT_TRUE(changed());
    image->GetGameObject()->SetActive(false);
    EXPECT_TRUE(changed()) << "an item gone";
    EXPECT_FALSE(changed());
    change.Invalidate();  // e.g. the window was uncovered
    EXPECT_TRUE(changed());
}

}  // namespace
