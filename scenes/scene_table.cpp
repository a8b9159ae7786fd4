/*
 * Turns the table file into numbered rows, and those rows into two lists that have to agree: the
 * engine's build list and the registry's data. ParseSceneTable drops bad rows before numbering, so
 * row n becomes build list index n, behind the menu at 0, and registry position n - 1. Layout
 * files are not opened here while the lists are made; each list entry carries a function that
 * loads its own later. The overloads without a table read the file anew on each call, so both
 * lists match only while the file stays the same.
 */
#include "scenes/scene_table.h"

#include <map>
#include <set>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "games/colors/colors_scene.h"
#include "games/cooking/cooking_scene.h"
#include "games/food/food_scene.h"
#include "games/forms/forms_scene.h"
#include "games/memory/memory_scene.h"
#include "games/placeroom/place_room_scene.h"
#include "games/search/search_scene.h"
#include "games/sizes/sizes_scene.h"
#include "games/sorting/sorting_scene.h"
#include "kit/layout_file.h"

namespace scenes {

namespace {

constexpr const char* kTableFile = "scenes.json";

}  // namespace

SceneBuilder BuilderOf(EGameMode mode) {
    // One builder per kind of game; a new kind of game adds its line here.
    static const std::map<EGameMode, SceneBuilder> kBuilders = {
        {EGameMode::Colors, BuildColorsScene},       {EGameMode::Forms, BuildFormsScene},
        {EGameMode::PlaceRoom, BuildPlaceRoomScene}, {EGameMode::Food, BuildFoodScene},
        {EGameMode::Search, BuildSearchScene},       {EGameMode::Cooking, BuildCookingScene},
        {EGameMode::Sorting, BuildSortingScene},     {EGameMode::Sizes, BuildSizesScene},
        {EGameMode::Memory, BuildMemoryScene},
    };
    // A lookup with find leaves the shared constant map untouched, and the null result is what
    // ParseSceneTable tests to refuse Menu.
    auto it = kBuilders.find(mode);
    return it == kBuilders.end() ? nullptr : it->second;
}

std::function<void(engine::Scene&)> FromLayout(SceneBuilder build, std::string layout) {
    // The path is moved into the closure, so the function can outlive this call, and each build of
    // the scene loads the layout again.
    return [build, layout = std::move(layout)](engine::Scene& scene) {
        build(scene, kit::LayoutFile::Load(layout));
    };
}

std::vector<SceneRow> ParseSceneTable(const std::string& text, const std::string& name) {
    std::vector<SceneRow> rows;
    const kit::LayoutNode doc = kit::LayoutFile::Parse(text, name);
    // Modes whose rows have ended: a later row of one of them would split
    // its scenes, and the registry draws from a mode's first to last number.
    std::set<EGameMode> closed;
    for (const kit::LayoutNode& entry : doc.List("scenes")) {
        const std::string modeName = entry.Text("mode", "");
        const std::optional<EGameMode> mode = GameModeFromName(modeName);
        const std::string layout = entry.Text("layout", "");
        std::string fault;
        // The empty optional is tested first; the later branches may then dereference the mode.
        if (!mode || !BuilderOf(*mode)) {
            fault = "names no kind of game with scenes: \"" + modeName + "\"";
        } else if (layout.empty()) {
            fault = "names no layout file";
        } else if (closed.count(*mode)) {
            fault =
                "stands apart from the other " + modeName + " scenes; a kind of game's rows stand together";
        }
        if (!fault.empty()) {
            engine::Log::Error("[SceneTable] " + entry.Where() + " " + fault + "; left out");
            continue;
        }
        // Only accepted rows close a mode. With Colors, Food, Colors, the Food row closes Colors
        // and the third row is refused; Food is still the last row, so another Food may follow. A
        // refused row between two Colors rows does not split them.
        if (!rows.empty() && rows.back().Mode != *mode) closed.insert(rows.back().Mode);
        // The number counts accepted rows, not file entries: if the second of three is left out,
        // the third becomes scene 2. Numbers taken from the file position would leave gaps and
        // break the match with the build list.
        rows.push_back({static_cast<int>(rows.size()) + 1, *mode, BuilderOf(*mode), layout});
    }
    return rows;
}

std::vector<SceneRow> SceneTable() {
    const auto text = engine::Resources::ReadFile(engine::Resources::PathOf(kTableFile));
    if (!text) {
        engine::Log::Error(std::string("[SceneTable] ") + kTableFile +
                           " is missing; the game has its menu only");
        // An empty table still gives a valid build list holding scene 0 alone.
        return {};
    }
    return ParseSceneTable(*text, kTableFile);
}

std::vector<engine::SceneDefinition> BuildList(const std::function<void(engine::Scene&)>& menu,
                                               const std::vector<SceneRow>& table) {
    std::vector<engine::SceneDefinition> list = {{ToString(EGameMode::Menu), menu}};
    std::map<EGameMode, int> seen;
    for (const SceneRow& row : table) {
        // The second scene of a kind is "Food 2", so every scene has its own name.
        const int n = ++seen[row.Mode];
        // A new map entry counts from zero, so the first scene of a kind gets 1 and keeps the bare
        // name.
        std::string name = ToString(row.Mode) + (n > 1 ? " " + std::to_string(n) : "");
        list.push_back({std::move(name), FromLayout(row.Build, row.Layout)});
    }
    return list;
}

std::vector<engine::SceneDefinition> BuildList(const std::function<void(engine::Scene&)>& menu) {
    return BuildList(menu, SceneTable());
}

std::vector<SceneInfo> RegistryData(const std::vector<SceneRow>& table) {
    std::vector<SceneInfo> info;
    // Rows are copied in order without skipping any, because the registry clears a scene's flag by
    // indexing with its number minus one. Each scene starts unplayed.
    for (const SceneRow& row : table) info.push_back({row.Mode, row.SceneNumber, false});
    return info;
}

std::vector<SceneInfo> RegistryData() {
    return RegistryData(SceneTable());
}

}  // namespace scenes
