#pragma once

namespace engine {
class Scene;
}
namespace kit {
class LayoutNode;
}

// A scene of the Cooking game from its layout file: a bowl with a landing
// place per spot, the ingredients waiting on their spots three at a time
// (some crack, some pour), and the cooks behind the table.
void BuildCookingScene(engine::Scene& scene, const kit::LayoutNode& layout);
