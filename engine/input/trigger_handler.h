#pragma once

namespace engine {

class Collider2D;

// Mixed into a component to hear when its object's colliders start or stop
// overlapping others where at least one of the two is a trigger.
class ITriggerHandler {
  public:
    virtual ~ITriggerHandler() = default;
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

}  // namespace engine
