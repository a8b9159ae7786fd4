#pragma once

namespace engine {
class Scene;
}

// The Place room game's scene: a child's bedroom with a silhouette where each
// thing belongs and a tray where the things come one at a time.
void BuildPlaceRoomScene(engine::Scene& scene);
