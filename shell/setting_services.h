#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "framework/e_sound_name.h"

// Placement and sound-check operations for whoever builds scenes: they are run
// by hand (a debug console, a test), never by the running game.
class SettingServices : public engine::CloneableComponent<SettingServices> {
  public:
    engine::Vec3 _forSettings;    // a remembered world position
    engine::Vec3 _localPosition;  // a remembered local position
    ESoundName SoundNameForPlay = ESoundName::NONE;

    void GetCurrentPosition();
    void GetCurrentLocalPosition();
    void SetObjectPosition();
    void GetSizeImage();
    void PlaySelectedSound();
};
