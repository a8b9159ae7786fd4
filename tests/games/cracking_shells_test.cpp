// Everything that cracks in a dish of the shipped scene table (an egg, a
// coconut, a walnut) is a small skeleton whose "Crack" a child can follow: the
// whole shell at rest, the shell gone by the end, and what was inside fallen
// into the dish and left there to be seen.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/log_capture.h"
#include "engine/core/runtime.h"
#include "engine/render/skeleton/skeleton_library.h"
#include "engine/render/skeleton/skeleton_player.h"
#include "tests/support/scene_table_file.h"

namespace {

namespace fs = std::filesystem;
using engine::PartPose;

struct CrackingThing {
    std::string layout;
    std::string name;
    std::string skeleton;
};

void PrintTo(const CrackingThing& c, std::ostream* os) {
    *os << c.name << " of " << c.layout;
}

// Every ingredient of kind "egg" in the Cooking scenes of the table, with the
// skeleton the builder gives it.
std::vector<CrackingThing> CrackingThings() {
    std::vector<CrackingThing> out;
    for (const scenes::SceneRow& row : testsupport::ShippedSceneTable()) {
        if (row.Mode != EGameMode::Cooking) continue;
        std::ifstream in(fs::path(POLYANKA_ASSETS_DIR) / row.Layout);
        const nlohmann::json layout = nlohmann::json::parse(in, nullptr, false);
        if (!layout.is_object() || !layout.contains("ingredients")) continue;
        for (const auto& entry : layout["ingredients"])
            if (entry.value("kind", "") == "egg")
                out.push_back({row.Layout, entry.value("name", "?"),
                               entry.value("skeleton", "pictures/cooking/egg.json")});
    }
    return out;
}

// The parts a child sees in a pose, by name.
std::map<std::string, PartPose> Seen(const std::vector<PartPose>& pose) {
    std::map<std::string, PartPose> out;
    for (const PartPose& p : pose)
        if (p.Alpha > 0.05f) out.emplace(std::string(p.Part), p);
    return out;
}

class CrackingShellTest : public ::testing::TestWithParam<CrackingThing> {
  protected:
    engine::Runtime runtime{[] {
        engine::RuntimeOptions o;
        o.app.assetsPath = POLYANKA_ASSETS_DIR;
        return o;
    }()};
};

TEST_P(CrackingShellTest, RestsWholeThenSplitsAndWhatWasInsideFallsIntoTheDish) {
    engine::LogCapture log;
    auto data = engine::SkeletonLibrary::Shared().Load(GetParam().skeleton);
    ASSERT_NE(data, nullptr) << GetParam().skeleton << " does not load";
    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0].text;
    for (const auto& part : data->Parts) {
        EXPECT_TRUE(fs::is_regular_file(fs::path(POLYANKA_ASSETS_DIR) / part.Picture))
            << part.Name << " shows " << part.Picture << ", which does not exist";
    }
    const engine::AnimationData* crack = data->FindAnimation("Crack");
    ASSERT_NE(crack, nullptr) << "the game plays Crack on it";

    engine::SkeletonPlayer player;
    player.SetData(data);
    player.SetAnimation(0, "Crack", false);
    const auto rest = Seen(player.Pose());
    ASSERT_EQ(rest.size(), 1u) << "at rest only the whole shell shows";
    const std::string whole = rest.begin()->first;
    const float shellMiddle = rest.begin()->second.Centre().y;

    // Half way the shell has split: more than one piece shows, the whole one is gone.
    player.Advance(crack->Duration * 0.4f);
    const auto split = Seen(player.Pose());
    EXPECT_FALSE(split.contains(whole)) << "the whole shell still shows as it splits";
    EXPECT_GE(split.size(), 2u) << "the shell does not come apart";

    // At the end only what was inside is left, fallen below where the shell hung.
    player.Advance(crack->Duration);
    ASSERT_TRUE(player.IsCurrentComplete());
    const auto end = Seen(player.Pose());
    ASSERT_EQ(end.size(), 1u) << "the halves of the shell are still there at the end";
    EXPECT_NE(end.begin()->first, whole);
    EXPECT_LT(end.begin()->second.Centre().y, shellMiddle - 50) << "what was inside does not fall";
}

INSTANTIATE_TEST_SUITE_P(Dishes, CrackingShellTest, ::testing::ValuesIn(CrackingThings()),
                         [](const ::testing::TestParamInfo<CrackingThing>& info) {
                             std::string name;
                             for (char c : info.param.layout + "_" + info.param.name)
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

}  // namespace
