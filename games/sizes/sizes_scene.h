#pragma once

namespace engine {
class Scene;
}

// The Sizes game's scene: a playroom shelf with one row of places per set and
// a rug where the objects wait to be put back in order.
void BuildSizesScene(engine::Scene& scene);
