#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scenes {

// The scene of a kind of game that is not built yet: a backdrop and the way
// back to the menu, nothing that looks like a game.
void BuildBareGameScene(engine::Scene& scene);

// The back-to-menu button every game scene has, under the given canvas.
void MakeBackButton(engine::GameObject* canvas);

}  // namespace scenes
