#include "shell/only_menu_marker.h"

#include "engine/core/game_object.h"
#include "engine/render/image.h"
#include "engine/tween/tweens.h"
#include "framework/game_services.h"
#include "shell/audio_controller.h"

using engine::Ref;
using engine::Tweens;

void OnlyMenuMarker::OnEnable() {
    engine::Image* splash = _splash.Get();
    if (!splash) return;
    splash->GetGameObject()->SetActive(!_bShowSplah);
    if (_bShowSplah) return;
    splash->Size = _splashNativeSize;
    Ref<engine::Image> picture(splash);
    // The wait only measures time; the fade hangs on the picture, so a menu
    // left meanwhile takes both with it.
    _splashWait = Tweens::Value(0, 1, kSplashSeconds, nullptr)->OnComplete([picture] {
        if (!picture) return;
        _bShowSplah = true;
        Ref<engine::GameObject> object(picture->GetGameObject());
        Tweens::Fade(picture.Get(), 0, kSplashFadeSeconds)->OnComplete([object] {
            if (object) object->SetActive(false);
        });
    });
}

void OnlyMenuMarker::Start() {
    AudioController* audio = AudioController::Instance();
    if (!audio || audio->isStartSoundPlayed) return;
    audio->PlaySound(ESoundName::StartUp);
    audio->isStartSoundPlayed = true;
    _sequenceStartSound = Tweens::NewSequence()
                              ->AppendInterval(kReminderSeconds)
                              ->AppendCallback([] { GameServices::PlaySound(ESoundName::PickAnyGame); })
                              ->SetLoops(-1);
}

void OnlyMenuMarker::OnDisable() {
    // For good: a later visit does not start it again, the greeting has been said.
    _sequenceStartSound.Kill();
    _splashWait.Kill();
}
