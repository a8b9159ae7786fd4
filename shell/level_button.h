#pragma once

#include "engine/core/object.h"
#include "framework/level_button_parts.h"

class ButtonsController;

// A menu button that launches one kind of game; with mode Menu it is the way
// back from a game to the menu.
class LevelButton : public LevelButtonParts {
  public:
    engine::Ref<ButtonsController> _controller;

    // Bound to the button's click.
    void PickButton();
    void Start() override;
};
