#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "framework/e_game_mode.h"

namespace engine {
class GameObject;
}

// The pieces of a menu level button that its idle animation moves. The button
// (menu shell) derives from this and the animations (presentation) read it, so
// neither needs the other.
class LevelButtonParts : public engine::Component {
  public:
    EGameMode Mode = EGameMode::Menu;
    std::vector<engine::GameObject*> Objects;
    std::vector<engine::Vec3> Positions;
    engine::GameObject* Mask = nullptr;
};

// Starts the idle animation of one level button; the menu's ButtonAnimations
// derives from this.
class LevelButtonAnimator : public engine::Component {
  public:
    virtual void StartingAnimation(EGameMode mode, LevelButtonParts* button) = 0;
};
