/*
 * Forwards the timeline-building calls to the live sequence; once it is gone they do nothing yet
 * still return the handle, so a chain runs on. The bool from Append and Join is dropped here.
 */
#include "engine/tween/sequence_handle.h"

namespace engine {

SequenceHandle SequenceHandle::Append(TweenHandle tween) const {
    if (Sequence* s = GetSequence()) s->Append(tween.Get());
    return *this;
}

SequenceHandle SequenceHandle::Join(TweenHandle tween) const {
    if (Sequence* s = GetSequence()) s->Join(tween.Get());
    return *this;
}

SequenceHandle SequenceHandle::AppendInterval(float seconds) const {
    if (Sequence* s = GetSequence()) s->AppendInterval(seconds);
    return *this;
}

SequenceHandle SequenceHandle::AppendCallback(std::function<void()> fn) const {
    if (Sequence* s = GetSequence()) s->AppendCallback(std::move(fn));
    return *this;
}

}  // namespace engine
