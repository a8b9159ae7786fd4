// The tutorial hand in every scene of the table, through the real binary and
// its menu (one process walks them all in table order): where it shows a
// hand, its fingertip presses on a piece that can be played now and, in a
// drag game, lets go inside that piece's drop box, where a drop of it counts.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/game_session.h"
#include "tests/support/menu_start.h"
#include "tests/support/scene_rows.h"
#include "tests/support/temp_dir.h"

using nlohmann::json;
using testsupport::GameSession;

namespace {

bool Within(const json& point, const json& box) {
    const double x = point[0], y = point[1];
    const double bx = box[0], by = box[1], bw = box[2], bh = box[3];
    return x >= bx && x <= bx + bw && y >= by && y <= by + bh;
}

std::string Text(const json& v) {
    return v.dump();
}

// The hand copy in view, with its fingertip.
std::optional<json> Hand(GameSession& game) {
    for (auto& l : game.Run("find TutorController/TutorHand*"))
        if (l.value("ev", "") == "object" && l.value("activeInHierarchy", false) && l.contains("tip"))
            return l;
    return std::nullopt;
}

std::vector<json> Pieces(GameSession& game) {
    std::vector<json> out;
    for (auto& l : game.Run("dump"))
        if (l.value("ev", "") == "tree")
            for (auto& o : l["objects"])
                if (o.contains("goal") && o.value("activeInHierarchy", false) && o.value("collider", false) &&
                    o.contains("hit"))
                    out.push_back(o);
    return out;
}

// Steps time on until the hand starts `animation`; true when it did.
bool WaitFor(GameSession& game, const std::string& animation, double seconds) {
    for (double waited = 0; waited < seconds; waited += 0.05)
        for (auto& l : game.Run("wait 0.05"))
            if (l.value("ev", "") == "anim" && l.value("name", "") == animation &&
                l.value("path", "").rfind("TutorController/TutorHand", 0) == 0)
                return true;
    return false;
}

}  // namespace

TEST(TutorHandE2E, InEverySceneTheHandPressesOnAPieceAndLetsGoWhereItsDropCounts) {
    const std::vector<testsupport::SceneTableRow> rows = testsupport::SceneRowsOf();
    ASSERT_FALSE(rows.empty());
    testsupport::TempDir data("e2e_tutor_hand");
    GameSession game(data.Path().string(), {"--seed", "17"});
    ASSERT_TRUE(game.Running());
    game.Run("setprefs RateGood int 1");
    game.Run(testsupport::kPastFreshStart);
    int drags = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.mode + " scene " + std::to_string(row.number));
        game.Run("tap Menu/LevelButtons/" + row.mode);
        game.Run("wait 1");
        // The drag hint grabs ("Click_1"), the tap hint taps ("One Click2");
        // a game that pulses the wanted thing shows no hand at all.
        bool grab = false, tap = false;
        for (double waited = 0; waited < 20 && !grab && !tap; waited += 0.05)
            for (auto& l : game.Run("wait 0.05"))
                if (l.value("ev", "") == "anim" &&
                    l.value("path", "").rfind("TutorController/TutorHand", 0) == 0) {
                    grab = grab || l.value("name", "") == "Click_1";
                    tap = tap || l.value("name", "") == "One Click2";
                }
        if (!grab && !tap) {
            // Only the tap game that pulses the wanted thing shows no hand.
            for (auto& p : Pieces(game))
                EXPECT_FALSE(p["goal"].is_array())
                    << "a drag scene without the hand's hint: " << p.value("path", "");
        }
        if (grab || tap) {
            const auto hand = Hand(game);
            ASSERT_TRUE(hand.has_value()) << "the hand shows its fingertip";
            const json press = (*hand)["tip"];
            std::optional<json> pressed;
            for (auto& p : Pieces(game)) {
                const bool playable = p["goal"].is_array() || p["goal"] == true;
                if (playable && Within(press, p["hit"])) pressed = p;
            }
            ASSERT_TRUE(pressed.has_value())
                << "the fingertip at " << Text(press) << " presses on no piece in play";
            if (grab) {
                ++drags;
                ASSERT_TRUE(pressed->contains("goalBox")) << pressed->value("path", "");
                const std::string path = pressed->value("path", "");
                ASSERT_TRUE(WaitFor(game, "Click_2", 3)) << "the hand lets go";
                const auto letGo = Hand(game);
                ASSERT_TRUE(letGo.has_value());
                EXPECT_TRUE(Within((*letGo)["tip"], (*pressed)["goalBox"]))
                    << "the fingertip lets " << path << " go at " << Text((*letGo)["tip"])
                    << ", outside its drop box " << Text((*pressed)["goalBox"]);
            }
        }
        game.Run("tap Game/BackButton");
        game.Run("wait 1");
    }
    EXPECT_GT(drags, 0);
}
