#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_types.h"

namespace engine {

class TweenManager;

// One animation, owned by the TweenManager or by the sequence it was put in.
// Game code holds a TweenHandle, not a Tween*: a tween is freed when it is
// killed or finishes, and handles read as "not active" from then on.
//
// Time model: one cycle lasts Duration(); the tween repeats it Loops() times
// (kInfiniteLoops: forever); with Yoyo every second cycle plays backwards.
// Top-level tweens only move forward on that timeline; sequences may move
// their parts both ways.
class Tween : public Object {
  public:
    ~Tween() override;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings. A sequence runs on its own linear clock and ignores its ease;
    // its parts keep theirs.
    void SetEase(Ease ease) { _ease = ease; }
    // 0 counts as 1, any negative count as forever.
    void SetLoops(int loops, LoopType type = LoopType::Restart);
    void OnComplete(std::function<void()> fn) { _onComplete = std::move(fn); }
    void OnUpdate(std::function<void()> fn) { _onUpdate = std::move(fn); }
    // The tween ends quietly once `guard` is destroyed (value tweens and
    // sequences whose callbacks touch an object).
    void SetLink(Ref<Object> guard);
    // Off: a finished tween stays (not playing) and can be restarted.
    void SetAutoKill(bool autoKill) { _autoKill = autoKill; }

    // Control; refused for parts of a sequence (the sequence drives them).
    void Pause();
    void Play();
    // From the beginning, with the start values captured at the first start.
    void Restart();
    // complete=true first jumps to the end (for endless loops: the end of the
    // current cycle) and fires the completion.
    void Kill(bool complete = false);

    bool IsActive() const { return !_killed; }
    bool IsPlaying() const;
    bool IsComplete() const { return _completed; }
    bool IsNested() const { return _parent != nullptr; }
    bool HasStarted() const { return _started; }
    Ease GetEase() const { return _ease; }
    int Loops() const { return _loops; }
    LoopType GetLoopType() const { return _loopType; }
    int CompletedLoops() const;
    // One cycle, and all loops (infinity for endless loops).
    float Duration() const { return static_cast<float>(_duration); }
    float TotalDuration() const { return static_cast<float>(TotalTime()); }
    // Into the current cycle, and since the start over all cycles.
    float Elapsed() const;
    float ElapsedTotal() const { return static_cast<float>(_time); }
    // Whether the tween drives or is guarded by `object`.
    virtual bool Targets(const Object* object) const;

  protected:
    explicit Tween(double duration);

    // Called at the first update: capture the start values; false when the
    // target is gone.
    virtual bool Capture() = 0;
    // Show the state at position p of one forward cycle, p in [0, Duration()].
    virtual void Seek(double p) = 0;
    // Back to the start values (only called once started).
    virtual void Rewind() = 0;
    // The timeline crosses from cycle `from` into the adjacent cycle `to`.
    virtual void CrossCycle(int64_t /*from*/, int64_t /*to*/) {}
    // Whether CrossCycle must see every boundary (else many cycles are skipped at once).
    virtual bool NeedsEveryCycle() const { return false; }
    virtual bool TargetsAlive() const;
    virtual void OnKilled() {}
    // A part of this sequence changed its length.
    virtual void ChildTimingChanged() {}

    // Times this close count as equal: durations and frame steps are floats, and
    // three 0.1 s frames must end a 0.3 s tween (as they end a 0.3 s wait).
    static constexpr double kTimeEpsilon = 1e-6;

    void SetDurationValue(double duration) { _duration = duration; }
    double TotalTime() const;
    bool IsInfinite() const { return _loops < 0; }
    bool ForwardLeg(int64_t cycle) const { return _loopType != LoopType::Yoyo || cycle % 2 == 0; }
    bool Killed() const { return _killed; }
    // A target vanished mid-flight: the whole tree ends without callbacks.
    void Abort();

    // Entry points the manager and sequences drive.
    void GoTo(double time);
    void ResetToStart();
    void MarkKilled();
    TweenManager* Manager() const { return _manager; }

  private:
    friend class TweenManager;
    friend class Sequence;

    void PlayZeroLength();
    void FinishStep(bool atEnd);
    int64_t CycleAt(double time) const;
    double SnapToCycleEdge(double time) const;
    Tween* Root();
    const Tween* Root() const;
    bool RefuseNested(const char* what) const;
    static void Fire(std::function<void()>& slot);

    Ease _ease = kDefaultEase;
    double _duration;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    double _time = 0;    // position over all cycles
    int64_t _cycle = 0;  // current cycle
    int64_t _bornFrame = 0;
    bool _started = false;
    bool _completed = false;
    bool _killed = false;
    bool _playing = true;
    bool _autoKill = true;
    bool _zeroPlayed = false;  // a zero-length cycle has been shown
    bool _hasLink = false;
    Ref<Object> _link;
    Tween* _parent = nullptr;
    TweenManager* _manager = nullptr;
    std::function<void()> _onComplete;
    std::function<void()> _onUpdate;
};

}  // namespace engine
