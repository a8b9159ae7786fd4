#include "parental/panel_button.h"

#include "engine/core/game_object.h"
#include "parental/parent_control2.h"

namespace Nivra::Timer {

void PanelButton::ShowHighlight(bool shown) {
    if (_selectableBtn) _selectableBtn->SetActive(shown);
}

void PanelButton::OnEnable() {
    _selected = false;
    _holder.Reset();
    ShowHighlight(false);
}

void PanelButton::OnPointerDown(const engine::PointerEvent&) {
    // A held key that has gone away (the gate closed under it) holds nothing.
    if (_selected && _holder) return;
    _selected = true;
    _holder = this;
    ShowHighlight(true);
    if (ParentControl2* gate = ParentControl2::Instance()) gate->ClickOnAnswer(_buttonCode);
}

void PanelButton::OnPointerUp(const engine::PointerEvent&) {
    if (!_selected || _holder.Get() != this) return;
    _selected = false;
    _holder.Reset();
    ShowHighlight(false);
}

}  // namespace Nivra::Timer
