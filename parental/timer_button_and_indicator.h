#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace Nivra::Timer {

// The small timer button with its circular indicator. Other screens allow or
// forbid it (ShowButton / HideButton); the gate and the timer window hide it
// while they are open and let it back afterwards if it is allowed.
class TimerButtonAndIndicator : public engine::Component {
  public:
    engine::Ref<engine::GameObject> _root;
    bool _buttonCanShow = true;

    void ShowButton() {
        _buttonCanShow = true;
        TryShowButton();
    }
    void HideButton() {
        _buttonCanShow = false;
        TryHideButton();
    }
    void TryShowButton() {
        if (_buttonCanShow && _root) _root->SetActive(true);
    }
    void TryHideButton() {
        if (_root) _root->SetActive(false);
    }
};

}  // namespace Nivra::Timer
