#include "scenes/game_registry_data.h"

namespace scenes {

std::vector<SceneInfo> RegistryData() {
    // One scene per kind of game for now, numbered like the modes.
    std::vector<SceneInfo> info;
    for (int mode = 1; mode <= 9; ++mode) info.push_back({static_cast<EGameMode>(mode), mode, false});
    return info;
}

}  // namespace scenes
