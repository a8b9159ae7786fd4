#pragma once

namespace engine {
class Scene;
}
namespace kit {
class LayoutNode;
}

// A scene of the Colors game from its layout file: baskets of a colour each,
// the spots where the things wait (one of each colour at a time) and the
// things, each with its basket.
void BuildColorsScene(engine::Scene& scene, const kit::LayoutNode& layout);
