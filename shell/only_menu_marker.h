#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/sequence_handle.h"
#include "engine/tween/tween_handle.h"

namespace engine {
class Image;
}

// The first menu visit of a run: the splash picture for a moment, the
// greeting voice, then a reminder to pick a game every few seconds for as long
// as the menu stays open. Later visits show none of it.
class OnlyMenuMarker : public engine::Component {
  public:
    static constexpr float kSplashSeconds = 2.0f;
    static constexpr float kSplashFadeSeconds = 0.5f;
    static constexpr float kReminderSeconds = 10.0f;

    // The splash has been shown in this run (lost when the process ends).
    static inline bool _bShowSplah = false;

    // Scene data: the splash picture and the size it is drawn at (its own).
    engine::Ref<engine::Image> _splash;
    engine::Vec2 _splashNativeSize{1920, 1080};

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    engine::SequenceHandle _sequenceStartSound;
    engine::TweenHandle _splashWait;
};
