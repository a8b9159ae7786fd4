#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

// Keeps a UI object at a fixed distance from an edge or corner of what its
// canvas shows, whatever the screen's shape: Anchor (-1..1 per axis, -1 the
// left or bottom edge, 0 the centre, 1 the right or top edge) and Offset in
// canvas units from that point.
class CanvasAnchor : public CloneableComponent<CanvasAnchor> {
  public:
    Vec2 Anchor{-1, 1};
    Vec2 Offset{0, 0};

    void OnEnable() override { Place(); }
    void LateUpdate() override { Place(); }
    void Place();
};

}  // namespace engine
