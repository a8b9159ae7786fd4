#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace testsupport {

// One row of a scene table file: scene `number` holds a game of `mode`.
struct SceneTableRow {
    int number;
    std::string mode;
};

// The rows of a scene table file (scene n is the n-th row; scene 0, the menu,
// is none of them), for tests that drive the binary and know no C++ of it.
// That the shipped file reads without a row left out is the table's own test.
inline std::vector<SceneTableRow> SceneRowsOf(
    const std::filesystem::path& file = std::filesystem::path(POLYANKA_ASSETS_DIR) / "scenes.json") {
    std::ifstream in(file);
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    std::vector<SceneTableRow> rows;
    if (!doc.is_object()) return rows;
    for (const auto& entry : doc.value("scenes", nlohmann::json::array()))
        rows.push_back({static_cast<int>(rows.size()) + 1, entry.value("mode", "")});
    return rows;
}

// The number of the first scene of a kind of game in the shipped table: what
// the first press of its menu button in a run loads. -1 when it has none.
inline int FirstSceneOf(const std::string& mode) {
    for (const SceneTableRow& row : SceneRowsOf())
        if (row.mode == mode) return row.number;
    return -1;
}

}  // namespace testsupport
