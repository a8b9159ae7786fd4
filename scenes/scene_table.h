#pragma once

#include <vector>

#include "engine/core/scene.h"
#include "framework/e_game_mode.h"
#include "shell/scene_info.h"

namespace scenes {

// One scene of the game: its number (what the registry loads), the kind of
// game it holds (Menu for the menu) and the function that builds it.
struct SceneRow {
    int SceneNumber;
    EGameMode Mode;
    void (*Build)(engine::Scene&);
};

// The one list of the game's scenes. A kind of game may have several; the
// registry walks them in the order of their numbers.
const std::vector<SceneRow>& SceneTable();

// The engine's build list, indexed by scene number.
std::vector<engine::SceneDefinition> BuildList();

// The registry's data: every game scene of the table, menu left out.
std::vector<SceneInfo> RegistryData();

}  // namespace scenes
