/*
 * Builds the whole cast sheet in a runtime with the real assets, then checks its figures and the
 * list of pictures drawn from it. The screen takes the size of the sheet's grid first, so the
 * positions in the draw list can be compared with the screen's edges.
 */
#include "engine/render/skeleton/cast_sheet.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log_capture.h"
#include "engine/core/runtime.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/render/skeleton/skeleton_animation.h"

using namespace engine;

TEST(CastSheetTest, EveryCellHoldsItsMomentAndTheCameraSeesThemAll) {
    RuntimeOptions options;
    options.app.assetsPath = POLYANKA_ASSETS_DIR;
    Runtime runtime(options);
    Screen::SetSize(static_cast<int>(CastSheet::Columns() * CastSheet::CellWidth),
                    static_cast<int>(CastSheet::Rows() * CastSheet::CellHeight));
    LogCapture log;
    GameObject* sheet = CastSheet::Build();
    // The message is evaluated only when the check fails, so Lines()[0] is read only if a line
    // exists.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0].text;
    runtime.Tick(1 / 60.f);
    runtime.Tick(1 / 60.f);

    ASSERT_NE(sheet->FindChild("Bear Happy 0.50"), nullptr);
    ASSERT_NE(sheet->FindChild("TutorHand Click_1 0.33"), nullptr);
    auto* happy = sheet->FindChild("Bear Happy 0.50")->GetComponent<SkeletonAnimation>();
    // Had the two ticks above moved the figure, this would be about 0.533.
    EXPECT_NEAR(happy->Player().Elapsed(), 0.5, 1e-6) << "figures of the sheet hold still";

    size_t figures = 0, parts = 0;
    for (auto& child : sheet->Children())
        if (auto* s = child->GetComponent<SkeletonAnimation>()) {
            ++figures;
            parts += s->LocalPose().size();
        }
    // The 10 is the number of characters, each shown at every one of CharacterMoments.
    EXPECT_EQ(figures, 10 * CastSheet::CharacterMoments().size() + CastSheet::HandMoments().size());
    DrawList list;
    list.Build(runtime);
    // Every part of every figure lands on the sheet (transparent ripples aside).
    EXPECT_GT(list.Items().size(), parts * 9 / 10);
    for (const DrawItem& item : list.Items()) {
        // Only the position is checked, not the picture's extent.
        EXPECT_GE(item.Position.x, 0);
        EXPECT_LE(item.Position.x, Screen::Width());
        EXPECT_GE(item.Position.y, 0);
        EXPECT_LE(item.Position.y, Screen::Height());
    }
    Screen::SetSize(1920, 1080);
}
