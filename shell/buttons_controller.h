#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "framework/e_game_mode.h"
#include "framework/level_button_parts.h"

class LevelButton;
class UIButton;

// The level buttons of a scene hand their mode to the scene registry through here.
class ButtonsController : public engine::Component {
  public:
    engine::Event<EGameMode, LevelButton*> OnPickLevelButton;
    engine::Ref<LevelButtonAnimator> ButtonAnimations;
    // [0] the sound toggle, [1] the music toggle (menu only).
    std::vector<engine::Ref<UIButton>> _uiButtons;

    void LoadScene(EGameMode mode, LevelButton* button);
    void OnEnable() override;
    void OnDisable() override;
};
