#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

// Shrinks a UI object about its own position so that a box of Size canvas
// units, with Margin left free at each side, fits what its canvas shows:
// a group laid out for a wide screen keeps its proportions on a narrower
// one. It never grows the object beyond the scale the scene gave it.
class CanvasFit : public CloneableComponent<CanvasFit> {
  public:
    Vec2 Size{1920, 1080};
    Vec2 Margin{0, 0};

    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }
    void Fit();
    // The share of its own scale the object is shown at now (1 when it fits).
    float Shrink() const { return _shrink; }

  private:
    std::optional<Vec3> _ownScale;
    float _shrink = 1;
};

}  // namespace engine
