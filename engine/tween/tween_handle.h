#pragma once

#include "engine/tween/tween_handle_base.h"

namespace engine {

// Handle of any tween; see TweenHandleBase. Sequence handles convert to it.
class TweenHandle : public TweenHandleBase<TweenHandle> {
  public:
    TweenHandle() = default;
    explicit TweenHandle(Tween* tween) : TweenHandleBase(tween) {}
    template <class S>
    TweenHandle(const TweenHandleBase<S>& other) : TweenHandleBase(other.Get()) {}
};

}  // namespace engine
