#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/tween/eased_tween.h"

namespace engine {

// A tween of a scene object's transform. It ends quietly when the object is
// destroyed.
class TransformTween : public EasedTween {
  public:
    bool Targets(const Object* object) const override {
        return _target.Get() == object || EasedTween::Targets(object);
    }

  protected:
    TransformTween(GameObject* target, double duration) : EasedTween(duration), _target(target) {}

    bool TargetsAlive() const override { return _target && EasedTween::TargetsAlive(); }
    // The target's transform, or null (and the tween aborted) when it is gone.
    Transform* TargetTransform() {
        GameObject* o = _target.Get();
        if (!o) Abort();
        return o ? &o->GetTransform() : nullptr;
    }

  private:
    Ref<GameObject> _target;
};

}  // namespace engine
