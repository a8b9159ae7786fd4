#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// The scene of a kind of game that is not built yet: a backdrop and the way
// back to the menu, nothing that looks like a game.
void BuildBareGameScene(engine::Scene& scene);

}  // namespace scenes
