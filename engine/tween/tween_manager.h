#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/tween/tween.h"

namespace engine {

class Object;

// Owns the tweens of a runtime and plays them in the frame's AfterRoutines
// phase. A tween made during a frame gets its first update in the next frame's
// tween phase; finished and killed tweens are freed after an update, so
// callbacks may make and kill tweens (themselves included) at any time.
class TweenManager : public RuntimeService {
  public:
    TweenManager();
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // A new tween of type T, owned here.
    template <class T, class... A>
    T* Make(A&&... args) {
        auto tween = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = tween.get();
        Add(std::move(tween));
        return raw;
    }

    // Every tween ends at once, without completions.
    void KillAll();
    // The tweens that drive or are guarded by `object`; returns how many.
    int KillTweensOf(const Object* object, bool complete = false);
    // Top-level tweens alive (waiting for their first update, running or paused).
    int ActiveCount() const;

  private:
    friend class Sequence;

    void Add(std::unique_ptr<Tween> tween);
    // Hands a tween that has not started over to a sequence.
    std::unique_ptr<Tween> Release(Tween* tween);
    void Update(float dt);
    void AdmitNewcomers();
    void Sweep();

    Runtime* _runtime;
    std::vector<std::unique_ptr<Tween>> _running;
    // Made this frame: they join at the next frame's update.
    std::vector<std::unique_ptr<Tween>> _newcomers;
    bool _updating = false;
};

}  // namespace engine
