/*
 * Drives one live session command by command, because the tap on the visitor needs a path that is
 * learned from earlier output. The counts cover the session so far, so each step waits for its
 * animations and sounds before they are checked.
 */
#include <gtest/gtest.h>

#include "tests/support/game_session.h"
#include "tests/support/menu_start.h"
#include "tests/support/temp_dir.h"

using nlohmann::json;
using testsupport::GameSession;

namespace {

// rfind at position 0 is a prefix test, so animations on children of the path count too, and
// "Menu/Characters/Pig" would also match a "Pig2".
int Anims(const GameSession& game, const std::string& pathPrefix, const std::string& name) {
    return game.Count([&](const json& l) {
        return l.value("ev", "") == "anim" && l.value("name", "") == name &&
               l.value("path", "").rfind(pathPrefix, 0) == 0;
    });
}

}  // namespace

// Through the automation protocol as a person would see it: the menu's
// characters laugh when tapped, the room's visitor comes and goes.
TEST(CharactersE2E, MenuCharactersLaughAndTheRoomsVisitorLeavesWhenTapped) {
    testsupport::TempDir data("e2e_chars");
    GameSession game(data.Path().string(), {"--seed", "2"});
    ASSERT_TRUE(game.Running());
    game.Run(testsupport::kPastFreshStart);
    game.Run("wait 1");
    game.Run("tap Menu/Characters/Pig");
    game.Run("wait 3");
    EXPECT_EQ(Anims(game, "Menu/Characters/Pig", "Happy"), 2) << "the pig laughs twice";
    EXPECT_EQ(game.Sounds("CharPig"), 1);
    game.Run("tap Menu/Characters/Cow2");
    game.Run("wait 2");
    EXPECT_EQ(Anims(game, "Menu/Characters/Cow2", "Happy"), 1);
    EXPECT_EQ(game.Sounds("CharCow2"), 1);

    game.Run("tap Menu/LevelButtons/PlaceRoom");
    game.Run("wait 15");
    EXPECT_EQ(game.Sounds("JumpIn"), 1);
    std::string visitor;
    // The path is taken from the animation line; with several matches the last one wins.
    for (auto& l : game.all)
        if (l.value("ev", "") == "anim" && l.value("name", "") == "Ugol_1") visitor = l["path"];
    ASSERT_FALSE(visitor.empty());
    game.Run("tap " + visitor);
    game.Run("wait 1");
    EXPECT_EQ(game.Sounds("PickOnCharacter"), 1);
    EXPECT_EQ(game.Sounds("JumpOut"), 1);
    // The object is still found after leaving, only inactive.
    auto found = game.Run("find " + visitor);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.back()["active"], false) << "gone after its leave";
}
