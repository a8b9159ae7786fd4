#pragma once

#include "engine/core/component.h"
#include "framework/kid_action_signals.h"
#include "parental/actions_after_timer.h"

namespace Nivra::Timer {

// A plain control that chooses an action (bound to a button's click in the scene).
class ButtonParameter : public engine::Component {
  public:
    ActionName _action = ActionName::none;
    ActionName Action() const { return _action; }
    void OnClick() {
        if (ActionsAfterTimer* actions = ActionsAfterTimer::Instance()) actions->SelectAction(_action);
    }
};

}  // namespace Nivra::Timer
