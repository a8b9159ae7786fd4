#pragma once

#include "engine/core/object.h"
#include "framework/kid_action_signals.h"
#include "presentation/pointer_button_base.h"

namespace engine {
class GameObject;
}

namespace Nivra::Timer {

// A button of the block screen that chooses what the child should do when the
// time is up; the chosen one shows its selection icons.
class PointerButton_KidAction : public PointerButtonBase, public KidActionButton {
  public:
    // Scene data.
    engine::Ref<engine::GameObject> _selectableIcons;

    void Init(ActionName pointerKey) { _pointerKey = pointerKey; }
    ActionName PointerKey() const override { return _pointerKey; }
    bool Selected() const override { return _selected; }
    void SelectAction() override;
    void DeselectAction() override;
    engine::Component* AsComponent() override { return this; }

    void OnPointerClick() override;
    void OnPointerClick(const engine::PointerEvent& e) override;

    // Only the primary pointer chooses (a second finger or button does not).
    static constexpr int kPrimaryPointer = 0;

  private:
    ActionName _pointerKey = ActionName::none;
    bool _selected = false;
};

}  // namespace Nivra::Timer
