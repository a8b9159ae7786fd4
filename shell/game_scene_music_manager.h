#pragma once

#include "engine/core/component.h"
#include "framework/e_sound_name.h"

// Starts the scene's background playlist when the scene starts.
class GameSceneMusicManager : public engine::Component {
  public:
    PlayListNames PlayList = PlayListNames::Music;
    void Start() override;
};
