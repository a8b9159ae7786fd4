#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class SkeletonAnimation;
}

// The figure of the cast that asks for the toys, standing at the side of the
// picture with the speech bubble next to it. The game places it by its rules
// when it draws it and talks to it through this class alone, so it can become
// the scene's shared character later without the game changing.
class AskingCharacter : public engine::Component {
  public:
    static constexpr const char* kIdleAnimation = "Idle";

    engine::SkeletonAnimation* Animation() const;
    // The looping rest on track 0.
    void PlayIdle();
};
