#pragma once

namespace engine {
class Scene;
}
namespace kit {
class LayoutNode;
}

// A scene of the Sizes game from its layout file: a holder with a row of five
// places per set, and the spots where a set's objects wait to be put back in
// order of size.
void BuildSizesScene(engine::Scene& scene, const kit::LayoutNode& layout);
