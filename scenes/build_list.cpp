#include "scenes/build_list.h"

#include "games/placeroom/place_room_scene.h"
#include "scenes/bare_game_scene.h"
#include "scenes/game_registry_data.h"
#include "scenes/menu_scene.h"

namespace scenes {

std::vector<engine::SceneDefinition> BuildList() {
    std::vector<engine::SceneDefinition> list;
    list.push_back({"Menu", BuildMenuScene});
    for (const SceneInfo& info : RegistryData()) {
        // Kinds of game not built yet get the bare scene with the way back.
        auto build = info.Mode == EGameMode::PlaceRoom ? BuildPlaceRoomScene : BuildBareGameScene;
        list.push_back({ToString(info.Mode), build});
    }
    return list;
}

}  // namespace scenes
