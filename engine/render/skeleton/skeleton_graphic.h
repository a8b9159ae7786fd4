#pragma once

#include "engine/core/component.h"
#include "engine/render/skeleton/skeleton_behaviour.h"

namespace engine {

// A skeleton figure drawn as a UI element on the canvas (the menu characters).
class SkeletonGraphic : public CloneableComponent<SkeletonGraphic, SkeletonBehaviour> {
  public:
    bool IsCanvasFigure() const override { return true; }
};

}  // namespace engine
