#pragma once

#include "engine/core/object.h"
#include "engine/tween/alpha_target.h"
#include "engine/tween/eased_tween.h"

namespace engine {

// Alpha of an IAlphaTarget to a value (kept within [0, 1]). The target is not
// an engine object itself, so the tween needs a guard: the object (or
// component) the target lives in; it ends quietly once that is destroyed.
class FadeTween : public EasedTween {
  public:
    FadeTween(IAlphaTarget* target, Ref<Object> guard, float to, double duration);

    bool Targets(const Object* object) const override;

  protected:
    bool Capture() override;
    void Apply(float eased) override;
    bool TargetsAlive() const override;

  private:
    IAlphaTarget* _target;
    Ref<Object> _guard;
    bool _guarded;
    float _from = 0;
    float _to;
};

}  // namespace engine
