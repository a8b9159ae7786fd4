#pragma once

#include "engine/core/event.h"

// The characters' entry points, raised by the games; CharacterController
// derives from this.
class CharacterSignals {
  public:
    // Side characters react: true joy, false refusal.
    static inline engine::Event<bool> OnPlayReactAnimation;
    // A game restarted its idle countdown: the jumping-character wait starts again.
    static inline engine::Event<> OnCallCharacter;
    // Side and cooking characters stop reacting to taps.
    static inline engine::Event<> OnDisablePick;
    // The game is won: no more jumping characters in this scene.
    static inline engine::Event<> OnWin;
};
