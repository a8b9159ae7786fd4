#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween_handle.h"

namespace engine {
class GameObject;
}

namespace Nivra::Timer {

// The looping animation of one action picture on the block screen: each part
// swings, bobs or pulses about its rest pose, back and forth, for as long as
// the picture shows. Game scenes kill every tween when they are left, and the
// block outlives them, so a loop that was killed is started again.
class ActionAnimation : public engine::Component {
  public:
    enum class Motion { Bob, Sway, Pulse };
    struct Part {
        engine::Ref<engine::GameObject> Object;
        Motion Kind = Motion::Bob;
        // Canvas units (Bob), degrees (Sway) or a scale factor (Pulse).
        float Amount = 10;
        float Seconds = 0.8f;
    };

    std::vector<Part> Parts;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    bool Running() const;

  private:
    struct Rest {
        engine::Vec3 Position;
        float RotationZ = 0;
        engine::Vec3 Scale{1, 1, 1};
    };
    void StartLoops();
    void StopLoops();

    std::vector<Rest> _rest;
    std::vector<engine::TweenHandle> _loops;
};

}  // namespace Nivra::Timer
