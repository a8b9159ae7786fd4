#pragma once

#include "engine/input/pointer_event.h"

namespace engine {

// Mixed into a component (`class Foo : public Component, public PointerHandler`)
// to hear the pointer on its object's colliders.
class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent& /*e*/) {}
    // Once per frame in which the held pointer moved.
    virtual void OnDrag(const PointerEvent& /*e*/) {}
    virtual void OnPointerUp(const PointerEvent& /*e*/) {}
    // Up on the same object the pointer went down on.
    virtual void OnPointerClick(const PointerEvent& /*e*/) {}
};

}  // namespace engine
