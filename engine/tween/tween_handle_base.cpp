/*
 * Resolves the held reference on each call and forwards to the tween, so a handle kept past the
 * tween's life turns setters and controls into no-ops and queries into false or 0. The setters
 * return a copy of the concrete handle through Me(), which is why both handle headers must be
 * complete here. The template bodies live in this file, so other code links against the
 * instantiations at its end.
 */
#include "engine/tween/tween_handle_base.h"

#include "engine/tween/sequence_handle.h"
#include "engine/tween/tween_handle.h"

namespace engine {

template <class Self>
Self TweenHandleBase<Self>::SetEase(Ease ease) const {
    if (Tween* t = Get()) t->SetEase(ease);
    return Me();
}

template <class Self>
Self TweenHandleBase<Self>::SetLoops(int loops, LoopType type) const {
    if (Tween* t = Get()) t->SetLoops(loops, type);
    return Me();
}

template <class Self>
Self TweenHandleBase<Self>::OnComplete(std::function<void()> fn) const {
    if (Tween* t = Get()) t->OnComplete(std::move(fn));
    return Me();
}

template <class Self>
Self TweenHandleBase<Self>::OnUpdate(std::function<void()> fn) const {
    if (Tween* t = Get()) t->OnUpdate(std::move(fn));
    return Me();
}

template <class Self>
Self TweenHandleBase<Self>::SetLink(Ref<Object> guard) const {
    if (Tween* t = Get()) t->SetLink(guard);
    return Me();
}

template <class Self>
Self TweenHandleBase<Self>::SetAutoKill(bool autoKill) const {
    if (Tween* t = Get()) t->SetAutoKill(autoKill);
    return Me();
}

template <class Self>
Self TweenHandleBase<Self>::Pause() const {
    if (Tween* t = Get()) t->Pause();
    return Me();
}

template <class Self>
Self TweenHandleBase<Self>::Play() const {
    if (Tween* t = Get()) t->Play();
    return Me();
}

// Works only while the tween is alive: one that finished with auto-kill on is already gone, so
// keep auto-kill off to replay it.
template <class Self>
Self TweenHandleBase<Self>::Restart() const {
    if (Tween* t = Get()) t->Restart();
    return Me();
}

template <class Self>
void TweenHandleBase<Self>::Kill(bool complete) const {
    if (Tween* t = Get()) t->Kill(complete);
}

template <class Self>
bool TweenHandleBase<Self>::IsPlaying() const {
    Tween* t = Get();
    return t && t->IsPlaying();
}

// With auto-kill on, a finished top-level tween is killed right after its completion callback and
// then reads false here.
template <class Self>
bool TweenHandleBase<Self>::IsComplete() const {
    Tween* t = Get();
    return t && t->IsComplete();
}

template <class Self>
float TweenHandleBase<Self>::Duration() const {
    Tween* t = Get();
    return t ? t->Duration() : 0;
}

template <class Self>
float TweenHandleBase<Self>::TotalDuration() const {
    Tween* t = Get();
    return t ? t->TotalDuration() : 0;
}

// With a 0.5 s cycle and 1.2 s played, this gives 0.2 while ElapsedTotal gives 1.2.
template <class Self>
float TweenHandleBase<Self>::Elapsed() const {
    Tween* t = Get();
    return t ? t->Elapsed() : 0;
}

template <class Self>
float TweenHandleBase<Self>::ElapsedTotal() const {
    Tween* t = Get();
    return t ? t->ElapsedTotal() : 0;
}

// Negative for an endless tween. SetLoops stores 0 as 1, so 0 here means the tween is gone.
template <class Self>
int TweenHandleBase<Self>::Loops() const {
    Tween* t = Get();
    return t ? t->Loops() : 0;
}

template <class Self>
int TweenHandleBase<Self>::CompletedLoops() const {
    Tween* t = Get();
    return t ? t->CompletedLoops() : 0;
}

// A new handle type needs its own line here, or its calls will not link.
template class TweenHandleBase<TweenHandle>;
template class TweenHandleBase<SequenceHandle>;

}  // namespace engine
