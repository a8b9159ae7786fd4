#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/input/pointer_handler.h"

namespace engine {

class GameObject;

// A vertical scroll view: dragging on its object moves Content up and down
// with the finger, one to one. Its place is read as a normalized position, 1
// with Content at the top (its rest position) and 0 when it has travelled
// Travel units up; it stays within 0..1. Let go while moving, it carries on
// and slows down as a phone's lists do (Inertia). Put a Mask on the same
// object to clip what is outside the view.
class ScrollRect : public CloneableComponent<ScrollRect>, public PointerHandler {
  public:
    Ref<GameObject> Content;
    // Content's local y at position 1.
    float ContentTop = 0;
    // How far Content moves between position 1 and 0, in local units.
    float Travel = 1000;
    bool Inertia = true;
    // The share of its speed a carried list keeps after one second.
    float DecelerationRate = 0.135f;

    bool Dragging() const { return _dragging; }
    // Held by a finger or still carried by a flick.
    bool Moving() const { return _dragging || _velocity != 0; }
    // Content's speed in local units per second (up is positive).
    float Velocity() const { return _velocity; }
    void StopMovement() { _velocity = 0; }

    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);

    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void Update() override;

  private:
    float ContentY() const;
    // Moves Content to `y`, kept within the travel; false when it was held at an end.
    bool MoveTo(float y);

    bool _dragging = false;
    float _lastY = 0;
    float _previousContentY = 0;
    float _velocity = 0;
};

}  // namespace engine
