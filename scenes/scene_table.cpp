/*
 * Holds the table that ties scene numbers to game modes and build functions, and derives two lists
 * from it. BuildList gives the engine a list in which position equals scene number; RegistryData
 * gives the registry the game scenes with their played flags cleared. Both sort their own list, so
 * the table's rows may stand in any order.
 */
#include "scenes/scene_table.h"

#include <algorithm>
#include <map>

#include "engine/core/log.h"
#include "games/colors/colors_scene.h"
#include "games/cooking/cooking_scene.h"
#include "games/food/food_scene.h"
#include "games/forms/forms_scene.h"
#include "games/memory/memory_scene.h"
#include "games/placeroom/place_room_scene.h"
#include "games/search/search_scene.h"
#include "games/sizes/sizes_scene.h"
#include "games/sorting/sorting_scene.h"
#include "scenes/menu_scene.h"

namespace scenes {

// The table is built on the first call and shared afterwards, so the reference stays valid for
// later use.
const std::vector<SceneRow>& SceneTable() {
    // One row a line, so that adding a scene is a one-line change.
    // clang-format off
    static const std::vector<SceneRow> kTable = {
        {0, EGameMode::Menu, BuildMenuScene},
        {1, EGameMode::Colors, BuildColorsScene},
        {2, EGameMode::Forms, BuildFormsScene},
        {3, EGameMode::PlaceRoom, BuildPlaceRoomScene},
        {4, EGameMode::Food, BuildFoodScene},
        {5, EGameMode::Search, BuildSearchScene},
        {6, EGameMode::Cooking, BuildCookingScene},
        {7, EGameMode::Sorting, BuildSortingScene},
        {8, EGameMode::Sizes, BuildSizesScene},
        {9, EGameMode::Memory, BuildMemoryScene},
    };
    // clang-format on
    return kTable;
}

std::vector<engine::SceneDefinition> BuildList() {
    std::vector<SceneRow> rows = SceneTable();
    std::sort(rows.begin(), rows.end(),
              [](const SceneRow& a, const SceneRow& b) { return a.SceneNumber < b.SceneNumber; });
    std::vector<engine::SceneDefinition> list;
    std::map<EGameMode, int> seen;
    for (const SceneRow& row : rows) {
        // The list's size is the next number expected. Numbers 0, 1, 3 stop at the 3, and 0, 1, 1
        // stop at the second 1; either way the two scenes already listed are returned.
        if (row.SceneNumber != static_cast<int>(list.size())) {
            engine::Log::Error("[SceneTable] scene numbers must run 0, 1, 2 ... without gaps; " +
                               std::to_string(row.SceneNumber) + " is out of place");
            break;
        }
        // The second scene of a kind is "Food 2", so every scene has its own name.
        const int n = ++seen[row.Mode];
        // Counting follows the sorted order, so the lowest-numbered scene of a mode keeps the bare
        // name.
        std::string name = ToString(row.Mode) + (n > 1 ? " " + std::to_string(n) : "");
        list.push_back({std::move(name), row.Build});
    }
    return list;
}

std::vector<SceneInfo> RegistryData() {
    std::vector<SceneInfo> info;
    for (const SceneRow& row : SceneTable())
        if (row.Mode != EGameMode::Menu) info.push_back({row.Mode, row.SceneNumber, false});
    // The registry finds scene n at position n - 1. With the menu as scene 0 left out, scene 9
    // stands at index 8.
    std::sort(info.begin(), info.end(),
              [](const SceneInfo& a, const SceneInfo& b) { return a.SceneNumber < b.SceneNumber; });
    return info;
}

}  // namespace scenes
