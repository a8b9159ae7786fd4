#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/input/pointer_handler.h"

namespace engine {

class GameObject;

// A vertical scroll view: dragging on its object moves Content up and down.
// Its place is read as a normalized position, 1 with Content at the top (its
// rest position) and 0 when it has travelled Travel units up. Drags keep it
// within 0..1. Put a Mask on the same object to clip what is outside the view.
class ScrollRect : public CloneableComponent<ScrollRect>, public PointerHandler {
  public:
    Ref<GameObject> Content;
    // Content's local y at position 1.
    float ContentTop = 0;
    // How far Content moves between position 1 and 0, in local units.
    float Travel = 1000;
    bool Dragging() const { return _dragging; }

    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);

    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

  private:
    bool _dragging = false;
    float _lastY = 0;
};

}  // namespace engine
