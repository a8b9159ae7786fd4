#pragma once

namespace engine {
class Scene;
}
namespace kit {
class LayoutNode;
}

// A scene of the Forms game from its layout file: a board with a hole for
// every shape, and the spots where the shapes wait, one per spot at a time.
void BuildFormsScene(engine::Scene& scene, const kit::LayoutNode& layout);
