#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// Scene 0: the menu with one level button per kind of game, the sound and music
// switches, and the long-lived objects that are created with the first scene.
void BuildMenuScene(engine::Scene& scene);

}  // namespace scenes
