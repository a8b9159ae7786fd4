#pragma once

namespace engine {
class Scene;
}
namespace kit {
class LayoutNode;
}

// A scene of the Memory game from its layout file: the sets of things that
// stand in turn, and the mats where the choice pictures appear.
void BuildMemoryScene(engine::Scene& scene, const kit::LayoutNode& layout);
