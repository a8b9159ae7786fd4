#pragma once

namespace engine {
class Scene;
}
namespace kit {
class LayoutNode;
}

// A scene of the Place room game from its layout file: a room with a
// silhouette where each thing belongs and a tray where the things come one
// at a time.
void BuildPlaceRoomScene(engine::Scene& scene, const kit::LayoutNode& layout);
