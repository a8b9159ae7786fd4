#include "framework/e_game_mode.h"

#include <gtest/gtest.h>

// The names are analytics identifiers and the values scene data: both are fixed.
TEST(GameMode, NamesAndValuesAreTheFixedOnesAndReadBack) {
    const std::pair<EGameMode, const char*> modes[] = {
        {EGameMode::Menu, "Menu"},           {EGameMode::Colors, "Colors"},   {EGameMode::Forms, "Forms"},
        {EGameMode::PlaceRoom, "PlaceRoom"}, {EGameMode::Food, "Food"},       {EGameMode::Search, "Search"},
        {EGameMode::Cooking, "Cooking"},     {EGameMode::Sorting, "Sorting"}, {EGameMode::Sizes, "Sizes"},
        {EGameMode::Memory, "Memory"}};
    for (size_t v = 0; v < std::size(modes); ++v) {
        const auto& [mode, name] = modes[v];
        EXPECT_EQ(static_cast<int>(mode), static_cast<int>(v)) << name;
        EXPECT_EQ(ToString(mode), name);
        EXPECT_EQ(GameModeFromName(name), mode);
    }
    EXPECT_EQ(GameModeFromName("menu"), std::nullopt) << "names are matched exactly";
    EXPECT_EQ(GameModeFromName(""), std::nullopt);
    EXPECT_EQ(ToString(static_cast<EGameMode>(42)), "42");

    // The kinds of game a child can pick: all but the menu, in value order.
    std::vector<EGameMode> games;
    for (size_t v = 1; v < std::size(modes); ++v) games.push_back(modes[v].first);
    EXPECT_EQ(GameModes(), games);
}
