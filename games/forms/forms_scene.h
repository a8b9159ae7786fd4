#pragma once

namespace engine {
class Scene;
}

// The Forms game's scene: a wooden shape board with nine holes, and a rug
// where three shapes at a time wait to be fitted.
void BuildFormsScene(engine::Scene& scene);
