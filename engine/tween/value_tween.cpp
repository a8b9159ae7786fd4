#include "engine/tween/value_tween.h"

#include "engine/core/math.h"

namespace engine {

ValueTween::ValueTween(float from, float to, double duration, std::function<void(float)> onValue)
    : EasedTween(duration), _from(from), _to(to), _value(from), _onValue(std::move(onValue)) {}

void ValueTween::Apply(float eased) {
    _value = eased == 1.0f ? _to : Lerp(_from, _to, eased);
    // Killing from inside the callback is safe: killed tweens are freed later.
    if (_onValue) _onValue(_value);
}

}  // namespace engine
