/*
 * Keeps an on/off flag for the button and applies it to the sound service and the button's
 * picture. Init loads the flag from the store, while the toggle handlers flip and save it; both
 * then go through MusicOnOff or SoundOnOff, so loading and clicking apply it the same way. A
 * button marked for animation pulses while it is enabled.
 */
#include "shell/ui_button.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/image.h"
#include "engine/tween/tweens.h"
#include "framework/game_services.h"
#include "framework/timer_audio_signals.h"
#include "shell/menu_links.h"

namespace {
const char* const kSoundKey = "sound";
const char* const kMusicKey = "music";
}  // namespace

void UIButton::Init(EUiButtonType type) {
    switch (type) {
        case EUiButtonType::Music:
            // A missing value counts as on, and any value other than 1 as off.
            _isEnable = engine::Prefs::GetInt(kMusicKey, 1) == 1;
            MusicOnOff();
            break;
        case EUiButtonType::Sound:
            _isEnable = engine::Prefs::GetInt(kSoundKey, 1) == 1;
            SoundOnOff();
            break;
    }
}

void UIButton::ShowState() {
    if (CurrentImage) CurrentImage->Sprite = ImagesForButton[_isEnable ? 0 : 1];
}

void UIButton::MusicOnOff() {
    if (SoundService* audio = SoundService::Current()) audio->SetMusic(_isEnable ? 1 : 0);
    ShowState();
}

void UIButton::SoundOnOff() {
    if (SoundService* audio = SoundService::Current()) audio->SetSound(_isEnable ? 1 : 0);
    ShowState();
}

void UIButton::MusicToogler() {
    _isEnable = !_isEnable;
    engine::Prefs::SetInt(kMusicKey, _isEnable ? 1 : 0);
    MusicOnOff();
}

void UIButton::SoundToogler() {
    _isEnable = !_isEnable;
    engine::Prefs::SetInt(kSoundKey, _isEnable ? 1 : 0);
    // The play-time limit's voices follow the switch, but only its clicks:
    // setting the switch up from the store leaves their flag alone.
    TimerAudioSignals::OnSoundEnabled.Raise(_isEnable);
    SoundOnOff();
}

void UIButton::PlayUiSound() {
    GameServices::PlaySound(ESoundName::BubbleHit9);
}

void UIButton::PickLink() {
    // The link is read inside the callback, once the gate lets the user through, not at the click.
    GameServices::InvokeAfterProtect([] { MenuLinks::Open(MenuLinks::PromoLink()); });
}

void UIButton::SettingAnalitic() {
    if (LevelAnalyticsService* analytics = GameServices::Analytics()) {
        analytics->LogClickButton("setting", "game_menu");
        analytics->ShowWindows("setting", "main_menu");
    }
}

void UIButton::OnEnable() {
    if (!_bNeedAnimate) return;
    GetTransform().SetLocalScale({1, 1, 1});
    // Swells to 1.3 in one second and shrinks back in the next, over and over, until OnDisable
    // kills it.
    _anim = engine::Tweens::Scale(GetGameObject(), 1.3f, 1.0f)->SetLoops(-1, engine::LoopType::Yoyo);
}

void UIButton::OnDisable() {
    if (!_bNeedAnimate) return;
    _anim.Kill();
    // The tween can stop at any size, so the scale is put back after the kill, when the tween no
    // longer writes to it.
    GetTransform().SetLocalScale({1, 1, 1});
}
