#include "scenes/build_list.h"

#include "scenes/bare_game_scene.h"
#include "scenes/game_registry_data.h"
#include "scenes/menu_scene.h"

namespace scenes {

std::vector<engine::SceneDefinition> BuildList() {
    std::vector<engine::SceneDefinition> list;
    list.push_back({"Menu", BuildMenuScene});
    for (const SceneInfo& info : RegistryData()) list.push_back({ToString(info.Mode), BuildBareGameScene});
    return list;
}

}  // namespace scenes
