#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/tween/tween_handle.h"
#include "shell/e_ui_button_type.h"

namespace engine {
class Image;
}

// A menu button: the sound and music switches (state kept in the settings
// store), the click-sound button, the promotional-link button and the
// settings button; each use binds a different handler to the button's click.
class UIButton : public engine::Component {
  public:
    engine::Ref<engine::Image> CurrentImage;
    // [0] shown while the thing is on, [1] while it is off.
    std::array<std::string, 2> ImagesForButton;
    bool _bNeedAnimate = false;

    void Init(EUiButtonType type);
    void MusicToogler();
    void SoundToogler();
    void SoundOnOff();
    void MusicOnOff();
    void PlayUiSound();
    // The promotional link, behind the parent gate.
    void PickLink();
    void SettingAnalitic();

    bool IsEnabled() const { return _isEnable; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    void ShowState();
    bool _isEnable = true;
    engine::TweenHandle _anim;
};
