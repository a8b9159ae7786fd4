#pragma once

namespace engine {
class Scene;
}

// The Colors game's scene: a meadow with a red, a yellow and a blue basket and
// a picnic rug where the things wait, one of each colour at a time.
void BuildColorsScene(engine::Scene& scene);
