#pragma once

namespace engine {
class Scene;
}

// The Cooking game's scene: a kitchen table with a big mixing bowl and the
// ingredients of a pancake batter waiting on a cloth, three at a time.
void BuildCookingScene(engine::Scene& scene);
