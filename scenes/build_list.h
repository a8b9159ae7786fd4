#pragma once

#include <vector>

#include "engine/core/scene.h"

namespace scenes {

// Every scene of the game by number: 0 the menu, then the game scenes in the
// registry's order.
std::vector<engine::SceneDefinition> BuildList();

}  // namespace scenes
