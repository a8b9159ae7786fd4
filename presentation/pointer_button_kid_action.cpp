/*
 * Hands a primary press to the current chooser, and shows or hides the selection icons when the
 * button is selected or deselected.
 */
#include "presentation/pointer_button_kid_action.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace Nivra::Timer {

void PointerButton_KidAction::SelectAction() {
    if (_selectableIcons) _selectableIcons->SetActive(true);
    _selected = true;
}

void PointerButton_KidAction::DeselectAction() {
    if (_selectableIcons) _selectableIcons->SetActive(false);
    _selected = false;
}

void PointerButton_KidAction::OnPointerClick() {
    // A call without an event stands for a primary press at the button's own position, so it
    // passes the pointer check.
    OnPointerClick(engine::PointerEvent{{}, GetTransform().Position(), kPrimaryPointer});
}

void PointerButton_KidAction::OnPointerClick(const engine::PointerEvent& e) {
    KidActionChooser* chooser = KidActionChooser::Current();
    if (!chooser) {
        engine::Log::Info("ButtonsHandler.Instance = null");
        return;
    }
    if (e.pointerId != kPrimaryPointer) return;
    // The animation goes along as a callback, so the chooser decides whether it plays.
    chooser->ClickHandler(*this, [this] { PlaySelectedAnimation(); });
}

}  // namespace Nivra::Timer
