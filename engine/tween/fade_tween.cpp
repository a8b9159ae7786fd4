/*
 * Fades alpha from its value at capture to the requested one, checking before each write that the
 * target is still alive.
 */
#include "engine/tween/fade_tween.h"

#include "engine/core/math.h"

namespace engine {

// _guarded remembers that a guard was given, so one that has died differs from none at all.
FadeTween::FadeTween(IAlphaTarget* target, Ref<Object> guard, float to, double duration)
    : EasedTween(duration), _target(target), _guard(guard), _guarded(static_cast<bool>(guard)), _to(to) {}

bool FadeTween::Targets(const Object* object) const {
    return (_guarded && _guard.Get() == object) || EasedTween::Targets(object);
}

bool FadeTween::TargetsAlive() const {
    return _target && (!_guarded || _guard) && EasedTween::TargetsAlive();
}

bool FadeTween::Capture() {
    _from = _target->Alpha();
    return true;
}

void FadeTween::Apply(float eased) {
    if (!TargetsAlive()) {
        Abort();
        return;
    }
    _target->SetAlpha(Clamp01(Lerp(_from, _to, eased)));
}

}  // namespace engine
