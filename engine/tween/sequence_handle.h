#pragma once

#include <functional>

#include "engine/tween/sequence.h"
#include "engine/tween/tween_handle.h"

namespace engine {

// Handle of a sequence: the common calls plus building the timeline.
//
//   Tweens::NewSequence()
//       ->Append(Tweens::Scale(obj, 1.2f, 0.2f))
//       ->Join(Tweens::RotateZ(obj, 15, 0.2f))
//       ->AppendInterval(0.5f)
//       ->AppendCallback([] { ... })
//       ->SetLoops(-1);
class SequenceHandle : public TweenHandleBase<SequenceHandle> {
  public:
    SequenceHandle() = default;
    explicit SequenceHandle(Sequence* sequence) : TweenHandleBase(sequence) {}

    Sequence* GetSequence() const { return static_cast<Sequence*>(Get()); }

    SequenceHandle Append(TweenHandle tween) const;
    SequenceHandle Join(TweenHandle tween) const;
    SequenceHandle AppendInterval(float seconds) const;
    SequenceHandle AppendCallback(std::function<void()> fn) const;
};

}  // namespace engine
