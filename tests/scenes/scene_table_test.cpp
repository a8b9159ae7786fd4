/*
 * Checks that the scene table is consistent and that the lists derived from it agree with it. The
 * engine's build list is indexed by scene number with the menu at 0, while the registry leaves the
 * menu out and so sits one position lower. Shifting either order would open the wrong scene.
 */
#include "scenes/scene_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

TEST(SceneTable, NumbersRunFromTheMenuWithoutGapsAndEveryKindOfGameHasAScene) {
    const auto& table = scenes::SceneTable();
    std::set<int> numbers;
    std::map<EGameMode, int> scenesOf;
    for (const scenes::SceneRow& row : table) {
        // The insert reports false for a number that is already in the set.
        EXPECT_TRUE(numbers.insert(row.SceneNumber).second) << "scene " << row.SceneNumber << " twice";
        EXPECT_NE(row.Build, nullptr) << "scene " << row.SceneNumber;
        ++scenesOf[row.Mode];
    }
    ASSERT_FALSE(numbers.empty());
    EXPECT_EQ(*numbers.begin(), 0);
    // With distinct numbers starting at 0, the highest equals the count minus one only if none is
    // skipped: 0, 1, 3 has a highest of 3 but would need 2.
    EXPECT_EQ(*numbers.rbegin(), static_cast<int>(numbers.size()) - 1);
    EXPECT_EQ(scenesOf[EGameMode::Menu], 1);
    // Looking up a mode without scenes creates a count of 0, which fails the check.
    for (EGameMode mode : GameModes()) EXPECT_GE(scenesOf[mode], 1) << ToString(mode);
    auto menu = std::find_if(table.begin(), table.end(),
                             [](const scenes::SceneRow& r) { return r.SceneNumber == 0; });
    ASSERT_NE(menu, table.end());
    EXPECT_EQ(menu->Mode, EGameMode::Menu);
}

// The engine loads by index and the registry by number: both come from the table.
TEST(SceneTable, TheBuildListAndTheRegistryAreReadFromTheTable) {
    const auto& table = scenes::SceneTable();
    const auto list = scenes::BuildList();
    ASSERT_EQ(list.size(), table.size());
    std::set<std::string> names;
    for (const auto& def : list) EXPECT_TRUE(names.insert(def.name).second) << def.name << " twice";
    for (const scenes::SceneRow& row : table) {
        // The target call gives null unless the std::function holds a plain function pointer of
        // this exact type, so wrapping Build in a lambda would fail here.
        const auto* built =
            list[static_cast<size_t>(row.SceneNumber)].build.target<void (*)(engine::Scene&)>();
        ASSERT_NE(built, nullptr);
        EXPECT_EQ(*built, row.Build) << row.SceneNumber;
        EXPECT_EQ(list[static_cast<size_t>(row.SceneNumber)].name.rfind(ToString(row.Mode), 0), 0u);
    }

    const auto registry = scenes::RegistryData();
    ASSERT_EQ(registry.size(), table.size() - 1);
    for (size_t i = 0; i < registry.size(); ++i) {
        // The registry finds scene n at position n - 1.
        EXPECT_EQ(registry[i].SceneNumber, static_cast<int>(i) + 1);
        EXPECT_FALSE(registry[i].IsPlayed);
        EXPECT_NE(registry[i].Mode, EGameMode::Menu);
        // Looks for a row with the same number but another mode; reaching the end means there is
        // no conflict.
        EXPECT_EQ(table.end(), std::find_if(table.begin(), table.end(), [&](const scenes::SceneRow& r) {
                      return r.SceneNumber == registry[i].SceneNumber && r.Mode != registry[i].Mode;
                  }));
    }
}
