#pragma once

#include <functional>

#include "engine/tween/eased_tween.h"

namespace engine {

// A float from `from` to `to`, handed to a callback at every step. With no
// callback it only measures time (a delay).
class ValueTween : public EasedTween {
  public:
    ValueTween(float from, float to, double duration, std::function<void(float)> onValue);

    float Value() const { return _value; }

  protected:
    bool Capture() override { return true; }
    void Apply(float eased) override;

  private:
    float _from;
    float _to;
    float _value;
    std::function<void(float)> _onValue;
};

}  // namespace engine
