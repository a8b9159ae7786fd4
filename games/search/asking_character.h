#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class SkeletonAnimation;
}

// The figure of the cast that asks for the toys, standing at the side of the
// garden with the speech bubble next to it. It is only a skeleton figure with
// the few placement values the game applies when it draws it; the game talks
// to it through this class alone, so it can become the scene's shared
// character later without the game changing.
class AskingCharacter : public engine::Component {
  public:
    static constexpr const char* kIdleAnimation = "Idle";

    // Applied when it is the one drawn (world units, degrees).
    engine::Vec3 AnchorShift;
    engine::Vec3 BubbleShift;
    float Rotation = 0;

    engine::SkeletonAnimation* Animation() const;
    // The looping rest on track 0.
    void PlayIdle();
};
