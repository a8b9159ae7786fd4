#pragma once

namespace engine {
class Scene;
}

// The Sorting game's scene: a kitchen with a fridge on one side, a cupboard on
// the other and a table between them where each food waits.
void BuildSortingScene(engine::Scene& scene);
