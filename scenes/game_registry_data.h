#pragma once

#include <vector>

#include "shell/scene_info.h"

namespace scenes {

// Which scene numbers hold which kind of game: the menu's registry data, and
// the build list follows it.
std::vector<SceneInfo> RegistryData();

}  // namespace scenes
