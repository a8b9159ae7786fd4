#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/skeleton/skeleton_animation.h"

// Plays a named state of a small skeleton figure once: the egg's shell
// splitting and its yolk falling. The figure shows its resting pose (the whole
// egg) until a state is played; the animator itself stays disabled until the
// game uses it, and a disabled animator plays nothing.
class CrackAnimator : public engine::Component {
  public:
    engine::Ref<engine::SkeletonAnimation> Figure;

    // Starts `state` on the figure; a figure without that state logs an error
    // and keeps its pose.
    void Play(const std::string& state);
};
