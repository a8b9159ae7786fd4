#pragma once

#include "engine/core/event.h"

// The play-time limit's voice player listens here for the menu's sound switch,
// so the menu changes its flag without knowing the timer package. Only a click
// on the switch raises it; setting the switch up from the stored value does not.
class TimerAudioSignals {
  public:
    // True: the timer's voices may play.
    static inline engine::Event<bool> OnSoundEnabled;
};
