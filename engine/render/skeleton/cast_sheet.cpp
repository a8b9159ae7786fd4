/*
 * Builds a sheet of posed skeleton figures, with a row for each skeleton path and a column for
 * each listed moment. The static lists fix the grid, and Build derives the camera frame and the
 * cell positions from them. The sheet's top left corner is the root's origin, so rows run towards
 * negative y. Each figure gets its skeleton, then its animation, and is then advanced once to the
 * moment's time.
 */
#include "engine/render/skeleton/cast_sheet.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/skeleton/skeleton_animation.h"

namespace engine {

const std::vector<std::string>& CastSheet::Skeletons() {
    static const std::vector<std::string> paths = {
        "characters/bear/bear.json", "characters/cow2/cow2.json",         "characters/mom_cow/mom_cow.json",
        "characters/dog/dog.json",   "characters/rabbit/rabbit.json",     "characters/cat/cat.json",
        "characters/cow1/cow1.json", "characters/dad_bull/dad_bull.json", "characters/lisa/lisa.json",
        "characters/pig/pig.json",   "characters/hand/hand.json",
    };
    return paths;
}

// Moments that show each animation at its most telling: the rest, the blink,
// the top of the joy jump, the head turned away, mid-chew, on the way in, the
// curious lean and on the way out.
const std::vector<CastSheetMoment>& CastSheet::CharacterMoments() {
    static const std::vector<CastSheetMoment> moments = {
        {"Idle", 0.0f},   {"Happy", 0.5f},     {"No", 0.15f},    {"Eat", 0.15f},
        {"Ugol_1", 0.4f}, {"Ugol_Idle", 0.9f}, {"Ugol_2", 0.3f}, {"Idle", 1.5f},
    };
    return moments;
}

const std::vector<CastSheetMoment>& CastSheet::HandMoments() {
    static const std::vector<CastSheetMoment> moments = {
        {"Idle", 0.0f}, {"One Click2", 0.25f}, {"One Click2", 0.5f}, {"Click_1", 0.33f}, {"Click_2", 0.167f},
    };
    return moments;
}

int CastSheet::Columns() {
    // The longer list decides: 8 character moments against 5 for the hand give 8 columns, and the
    // hand's row leaves its last three cells empty.
    return static_cast<int>(std::max(CharacterMoments().size(), HandMoments().size()));
}

GameObject* CastSheet::Build(float worldPerUnit) {
    GameObject* root = GameObject::Create("CastSheet");
    // At the default 0.01, 8 columns of 200 make 16 world units, and 11 rows of 250 make 27.5.
    float width = Columns() * CellWidth * worldPerUnit;
    float height = Rows() * CellHeight * worldPerUnit;
    GameObject* cam = GameObject::Create("Camera", root);
    cam->GetTransform().SetLocalPosition({width / 2, -height / 2, -10});
    auto* camera = cam->AddComponent<Camera>();
    // Half the sheet's height, 13.75 at the default scale, matching the camera's place at the
    // sheet's centre.
    camera->OrthographicSize = height / 2;
    camera->Background = {0.875f, 0.953f, 1.0f, 1};
    for (int row = 0; row < Rows(); ++row) {
        const std::string& path = Skeletons()[row];
        // The path picks the row's moments and baseline, so a hand skeleton must keep "/hand/" in
        // its path.
        bool hand = path.find("/hand/") != std::string::npos;
        const auto& moments = hand ? HandMoments() : CharacterMoments();
        // Characters stand on a line near the bottom of their cell; the hand floats in the middle.
        float baseline = hand ? 0.5f : 0.82f;
        for (size_t col = 0; col < moments.size(); ++col) {
            const CastSheetMoment& m = moments[col];
            GameObject* cell = GameObject::Create("cell", root);
            // At the default scale the first character stands at x 1.0, the middle of a cell 2
            // wide, and y -2.05, which is 0.82 of a cell 2.5 high.
            cell->GetTransform().SetLocalPosition(
                {(col + 0.5f) * CellWidth * worldPerUnit, -(row + baseline) * CellHeight * worldPerUnit, 0});
            cell->GetTransform().SetLocalScale({worldPerUnit, worldPerUnit, 1});
            auto* figure = cell->AddComponent<SkeletonAnimation>();
            // With no start animation and a time scale of zero, the explicit calls below choose
            // the pose.
            figure->StartAnimation.clear();
            figure->TimeScale = 0;
            figure->SetSkeleton(path);
            figure->SetAnimation(0, m.Animation, false);
            figure->Advance(m.Time);
            char name[160];
            // A name longer than 159 characters is cut short to fit the buffer.
            std::snprintf(name, sizeof name, "%s %s %.2f", figure->Player().SkeletonName().c_str(),
                          m.Animation.c_str(), m.Time);
            cell->SetName(name);
        }
    }
    return root;
}

}  // namespace engine
