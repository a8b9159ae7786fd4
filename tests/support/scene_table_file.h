#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "scenes/scene_table.h"

namespace testsupport {

// The shipped scene table, read straight from the source tree's assets, so
// that a test can list its cases before any runtime knows where assets are.
inline std::vector<scenes::SceneRow> ShippedSceneTable() {
    std::ifstream in(std::string(POLYANKA_ASSETS_DIR) + "/scenes.json");
    std::stringstream text;
    text << in.rdbuf();
    return scenes::ParseSceneTable(text.str(), "scenes.json");
}

}  // namespace testsupport
