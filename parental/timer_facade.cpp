#include "parental/timer_facade.h"

#include "engine/core/game_object.h"
#include "framework/timer_audio_signals.h"
#include "parental/block_timer.h"
#include "parental/timer_audio.h"

void TimerFacade::Awake() {
    if (_instance && _instance.Get() != this) {
        engine::GameObject::Destroy(GetGameObject());
        return;
    }
    _instance = this;
}

// A click on the screen's sound switch: the timer clips follow it.
void TimerFacade::OnEnable() {
    TimerAudioSignals::OnSoundEnabled.Add(this, [this](bool on) {
        if (on)
            EnableSound();
        else
            DisableSound();
    });
}

void TimerFacade::OnDisable() {
    TimerAudioSignals::OnSoundEnabled.Remove(this);
}

void TimerFacade::OnDestroy() {
    if (_instance.Get() == this) _instance.Reset();
}

void TimerFacade::Start() {
    // Looked up now, not when it is made: the timer may be made in the same
    // scene (the run's first menu) and is only known once it has woken.
    if (!_buttonAndIndicator)
        if (Nivra::Timer::BlockTimer* timer = Nivra::Timer::BlockTimer::Instance())
            _buttonAndIndicator = timer->_buttonAndIndicator;
    if (ShowButtonOnStart)
        ShowTimerButton();
    else
        HideTimerButton();
    if (SoundAllowed) {
        if (SoundAllowed())
            EnableSound();
        else
            DisableSound();
    }
}

void TimerFacade::EnableSound() {
    if (auto* audio = Nivra::Timer::TimerAudio::Instance()) audio->EnableSound();
}

void TimerFacade::DisableSound() {
    if (auto* audio = Nivra::Timer::TimerAudio::Instance()) audio->DisableSound();
}
