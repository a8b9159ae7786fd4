#pragma once

#include "engine/core/event.h"

namespace engine {
class GameObject;
}

// The tutorial hand's entry points. They live here, below the hand itself, so
// that the game framework can raise them without knowing the hand;
// TutorController derives from this, so callers write TutorController::OnChangeTarget.
class TutorSignals {
  public:
    virtual ~TutorSignals() = default;

    // Idle time (seconds) after which the games show a hint; scene data of the
    // scene's tutorial controller.
    float TimeDurationForTutor = 5;

    // The thing the next hint points at.
    static inline engine::Event<engine::GameObject*> OnChangeTarget;
    static inline engine::Event<> OnShowPickTutor;
    static inline engine::Event<> OnHidePickTutor;
    // Target place; true only where the target's pivot is not its centre.
    static inline engine::Event<engine::GameObject*, bool> OnPlaySwipeTutor;
    static inline engine::Event<> OnStopOldTutor;
};
