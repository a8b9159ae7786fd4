#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/input/pointer_handler.h"

namespace engine {

// A UI control that raises OnClick when the pointer goes down and up on it.
// It is hit through a collider on the same object (a BoxCollider2D the size of
// its image). Copies keep the listeners bound to the original, as scene data
// binds clicks once for a template.
class Button : public CloneableComponent<Button>, public PointerHandler {
  public:
    Event<> OnClick;
    bool Interactable = true;

    void OnPointerClick(const PointerEvent& e) override;
};

}  // namespace engine
