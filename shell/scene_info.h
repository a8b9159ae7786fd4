#pragma once

#include "framework/e_game_mode.h"

// One game scene of the registry.
struct SceneInfo {
    EGameMode Mode = EGameMode::Menu;
    int SceneNumber = 0;
    bool IsPlayed = false;
};
