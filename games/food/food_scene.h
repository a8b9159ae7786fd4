#pragma once

namespace engine {
class Scene;
}

// The Food game's scene: four guests on a picnic glade, each with its speech
// bubble, and their foods waiting on the blanket.
void BuildFoodScene(engine::Scene& scene);
