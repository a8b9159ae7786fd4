#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/input/pointer_handler.h"

enum class ButtonAnimationState {
    disable = 0,
    rescalingDownUp = 1,
    rescalingUpDown = 2,
    scalingUp = 3,
    scalingDown = 4
};

enum class ButtonInfiniteAnimationState { disable = 0, rescaling = 1 };

// A push button that breathes while it waits and plays one short scale gesture
// when pressed. The motion is stepped by frame, not tweened: each routine fixes
// its step in its first frame (rest size x speed x that frame's length), so it
// keeps its pace per frame afterwards whatever the frame rate does.
class PointerButtonBase : public engine::Component, public engine::PointerHandler {
  public:
    // Scene data (the defaults hold when the scene sets none). Speeds are in
    // hundredths until the button starts.
    ButtonInfiniteAnimationState _infiniteAnimationState = ButtonInfiniteAnimationState::disable;
    engine::Vec2 _infiniteScaleRange{0.95f, 1.05f};
    float _infiniteAnimationSpeed = 10;
    bool _playOnStart = true;
    bool _playOnEnable = false;
    ButtonAnimationState _animationState = ButtonAnimationState::disable;
    engine::Vec2 _scaleRange{0.95f, 1.05f};
    float _animationSpeed = 10;
    engine::Vec3 _startScale{1.2f, 1.2f, 1};
    bool _isScaled = false;

    void OnEnable() override;
    void Start() override;

    virtual void PlayInfiniteAnimation();
    virtual void PlayInfiniteAnimation(ButtonInfiniteAnimationState state);
    virtual void PlayInfiniteAnimationOnEnable();
    virtual void OnPointerClick() = 0;
    void OnPointerClick(const engine::PointerEvent& e) override = 0;
    virtual void PlaySelectedAnimation();
    virtual void SetDefaultScale();
    virtual engine::Routine ReScaling();
    virtual engine::Routine ReScalingDownUp();
    virtual engine::Routine ReScalingUpDown();
    virtual void PlayAnimationScalingUp();
    virtual engine::Routine ScalingUp();
    virtual engine::Routine ScalingDown();

  protected:
    bool IsActive() const;

  private:
    float StepFor(float speed) const;
    float ScaleX() const;
    void Grow(float step);
    void Shrink(float step);
};
