#pragma once

#include "engine/core/component.h"
#include "engine/render/skeleton/skeleton_behaviour.h"

namespace engine {

// A skeleton figure standing in the world (drawn with the world sprites).
class SkeletonAnimation : public CloneableComponent<SkeletonAnimation, SkeletonBehaviour> {
  public:
    bool IsCanvasFigure() const override { return false; }
};

}  // namespace engine
