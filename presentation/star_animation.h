#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/tween/tween_handle.h"

// A star of the win window: while shown it drifts along a closed loop of way
// points and pulses. Each star draws its own timings, so the stars of a window
// drift out of step.
class StarAnimation : public engine::CloneableComponent<StarAnimation> {
  public:
    static constexpr float kPathSecondsMin = 1.75f;
    static constexpr float kPathSecondsMax = 2.25f;
    static constexpr float kPulseSecondsMin = 2.0f;
    static constexpr float kPulseSecondsMax = 2.5f;

    // Scene data: local way points of the loop (from the star's own position
    // through these), and the uniform scale the star pulses to.
    void SetPathPosition(std::vector<engine::Vec3> points) { _pathPosition = std::move(points); }
    const std::vector<engine::Vec3>& PathPosition() const { return _pathPosition; }
    void SetCustomScale(float scale) { _customScale = scale; }
    float CustomScale() const { return _customScale; }

    // The timings drawn at the last activation.
    float PathSeconds() const { return _pathSeconds; }
    float PulseSeconds() const { return _pulseSeconds; }
    bool IsMoving() const { return _pathTween.IsActive(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::vector<engine::Vec3> _pathPosition;
    float _customScale = 1.2f;
    float _pathSeconds = 0;
    float _pulseSeconds = 0;
    engine::Vec3 _restPosition;
    engine::Vec3 _restScale{1, 1, 1};
    engine::TweenHandle _pathTween;
    engine::TweenHandle _pulseTween;
};
