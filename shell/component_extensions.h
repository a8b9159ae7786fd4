#pragma once

#include <functional>

#include "engine/core/routine.h"

namespace engine {
class Component;
}

// Small helpers for components.
class ComponentExtensions {
  public:
    // A routine that waits `seconds` of game time, then runs `action`. The
    // caller starts it on a component of its own (which is what ends it early
    // when that object goes away); `component` itself is not used.
    static engine::Routine DoAfterSeconds(engine::Component* component, std::function<void()> action,
                                          float seconds);
};
