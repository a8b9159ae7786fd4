#pragma once

namespace engine {
class Scene;
}
namespace kit {
class LayoutNode;
}

// A scene of the Food game from its layout file: the guests, each with its
// speech bubble, and the foods each of them asks for, waiting on its spot.
void BuildFoodScene(engine::Scene& scene, const kit::LayoutNode& layout);
