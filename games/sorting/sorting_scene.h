#pragma once

namespace engine {
class Scene;
}
namespace kit {
class LayoutNode;
}

// A scene of the Sorting game from its layout file: two storage targets with
// their doors, and the spots where each thing comes, one at a time, to be
// put into its own target.
void BuildSortingScene(engine::Scene& scene, const kit::LayoutNode& layout);
