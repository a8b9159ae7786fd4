#pragma once

namespace engine {
class Scene;
}

// The Search game's scene: a garden with toys hidden among the grass and the
// flowers, and a character at the side who asks for them one by one.
void BuildSearchScene(engine::Scene& scene);
