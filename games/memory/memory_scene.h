#pragma once

namespace engine {
class Scene;
}

// The Memory game's scene: a playroom shelf where each set of toys stands and a
// rug with three mats where the choice pictures appear.
void BuildMemoryScene(engine::Scene& scene);
