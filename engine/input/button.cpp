/*
 * Turns a routed click into OnClick while the button is usable.
 */
#include "engine/input/button.h"

namespace engine {

void Button::OnPointerClick(const PointerEvent&) {
    if (Interactable && IsActiveAndEnabled()) OnClick.Raise();
}

}  // namespace engine
