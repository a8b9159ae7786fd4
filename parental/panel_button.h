#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/input/pointer_handler.h"

namespace engine {
class GameObject;
}

namespace Nivra::Timer {

// One key of the timer gate's keypad. One key at a time: while a finger holds
// a key, a press on another key is ignored.
class PanelButton : public engine::Component, public engine::PointerHandler {
  public:
    // Scene data.
    int _buttonCode = 1;
    engine::Ref<engine::GameObject> _selectableBtn;

    static bool Selected() { return _selected; }

    void OnEnable() override;
    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override;

  private:
    void ShowHighlight(bool shown);

    static inline bool _selected = false;
    // The key that holds the flag: only its own release clears it, so a second
    // finger lifted from another key does not free the pad under the first.
    static inline engine::Ref<PanelButton> _holder;
};

}  // namespace Nivra::Timer
