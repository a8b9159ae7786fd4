#pragma once

#include <functional>

#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace engine {

// What game code holds of a tween: a non-owning handle that reads as "not
// active" once the tween is killed or has finished, and whose calls then do
// nothing. Setters return the handle, so calls chain:
//
//   handle->SetEase(Ease::Linear)->SetLoops(2)->OnComplete(done);
//
// (`->` and `.` are the same thing here.) Self is the concrete handle type the
// setters return.
template <class Self>
class TweenHandleBase {
  public:
    TweenHandleBase() = default;
    explicit TweenHandleBase(Tween* tween) : _tween(tween) {}

    // The tween, or null once it is gone. Do not keep the pointer.
    Tween* Get() const { return _tween.Get(); }
    const Self* operator->() const { return static_cast<const Self*>(this); }
    explicit operator bool() const { return IsActive(); }

    Self SetEase(Ease ease) const;
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const;
    Self OnComplete(std::function<void()> fn) const;
    Self OnUpdate(std::function<void()> fn) const;
    Self SetLink(Ref<Object> guard) const;
    Self SetAutoKill(bool autoKill) const;
    Self Pause() const;
    Self Play() const;
    Self Restart() const;
    void Kill(bool complete = false) const;

    bool IsActive() const { return Get() != nullptr; }
    bool IsPlaying() const;
    bool IsComplete() const;
    // 0 once the tween is gone.
    float Duration() const;
    float TotalDuration() const;
    float Elapsed() const;
    float ElapsedTotal() const;
    int Loops() const;
    int CompletedLoops() const;

  protected:
    Self Me() const { return static_cast<const Self&>(*this); }

  private:
    Ref<Tween> _tween;
};

}  // namespace engine
