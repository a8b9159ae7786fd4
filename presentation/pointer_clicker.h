#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/input/pointer_handler.h"

namespace engine {
class Camera;
class GameObject;
class ParticleSystem;
}  // namespace engine

// A screen area that leaves a sparkle wherever the child presses it: in the
// world (in front of the game's objects) in game scenes, on the canvas in the
// menu. The sparkles remove themselves; this component does not.
class PointerClicker : public engine::Component, public engine::PointerHandler {
  public:
    static constexpr float kWorldZ = -6;

    // Scene data.
    engine::Ref<engine::ParticleSystem> _particle;
    engine::Ref<engine::Camera> _cameraForParticle;
    bool _isMenu = false;
    engine::Ref<engine::GameObject> _parent;
    engine::Ref<engine::GameObject> _particleObject;

    void OnPointerDown(const engine::PointerEvent& e) override;
};
