#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "shell/e_game_mode.h"

class ButtonsController;
namespace engine {
class GameObject;
}

// A menu button that launches one kind of game; with mode Menu it is the way
// back from a game to the menu.
class LevelButton : public engine::Component {
public:
    engine::Ref<ButtonsController> _controller;
    EGameMode Mode = EGameMode::Menu;
    // The pieces the button's idle animation moves.
    std::vector<engine::GameObject*> Objects;
    std::vector<engine::Vec3> Positions;
    engine::GameObject* Mask = nullptr;

    // Bound to the button's click.
    void PickButton();
    void Start() override;
};
