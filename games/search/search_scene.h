#pragma once

namespace engine {
class Scene;
}
namespace kit {
class LayoutNode;
}

// A scene of the Search game from its layout file: a place with toys hidden
// in their spots behind its front part, and a character at the side who asks
// for them one by one.
void BuildSearchScene(engine::Scene& scene, const kit::LayoutNode& layout);
