#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/log.h"

namespace engine {

Tween::Tween(double duration) : _duration(std::max(0.0, duration)) {}

Tween::~Tween() = default;

void Tween::SetLoops(int loops, LoopType type) {
    if (_parent && Root()->_started) {
        Log::Warning("Tween: loops of a part cannot change once its sequence has started");
        return;
    }
    if (loops == 0) loops = 1;
    if (loops < 0) loops = kInfiniteLoops;
    if (_parent && loops < 0) {
        Log::Warning("Tween: an endless part of a sequence plays one cycle");
        loops = 1;
    }
    // A running tween cannot end before the cycle it is already in.
    if (_started && loops > 0 && loops <= _cycle) loops = static_cast<int>(_cycle + 1);
    _loops = loops;
    _loopType = type;
    if (_parent) _parent->ChildTimingChanged();
}

void Tween::SetLink(Ref<Object> guard) {
    _hasLink = static_cast<bool>(guard);
    _link = guard;
    if (!_hasLink) Log::Warning("Tween: link to an object that is already gone");
}

bool Tween::RefuseNested(const char* what) const {
    if (!_parent) return false;
    Log::Warning(std::string("Tween: ") + what + " of a sequence part is refused; control the sequence");
    return true;
}

void Tween::Pause() {
    if (!RefuseNested("pause")) _playing = false;
}

void Tween::Play() {
    if (!RefuseNested("play")) _playing = true;
}

void Tween::Restart() {
    if (_killed || RefuseNested("restart")) return;
    ResetToStart();
    _playing = true;
}

void Tween::Kill(bool complete) {
    if (_killed || RefuseNested("kill")) return;
    if (complete && !_completed) {
        // An endless tween completes at the end of the cycle it is in.
        if (IsInfinite())
            _loops = static_cast<int>(std::min<int64_t>(_cycle + 1, std::numeric_limits<int>::max()));
        GoTo(TotalTime());
    }
    MarkKilled();
}

bool Tween::IsPlaying() const {
    if (_killed) return false;
    if (_parent) return Root()->IsPlaying();
    return _playing && !_completed;
}

int Tween::CompletedLoops() const {
    if (_completed) return _loops;
    return static_cast<int>(std::min<int64_t>(_cycle, std::numeric_limits<int>::max()));
}

float Tween::Elapsed() const {
    if (_duration <= 0) return 0;
    return static_cast<float>(_time - static_cast<double>(_cycle) * _duration);
}

double Tween::TotalTime() const {
    if (IsInfinite()) return std::numeric_limits<double>::infinity();
    return _duration * _loops;
}

bool Tween::Targets(const Object* object) const {
    return _hasLink && _link.Get() == object;
}

bool Tween::TargetsAlive() const {
    return !_hasLink || static_cast<bool>(_link);
}

Tween* Tween::Root() {
    Tween* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

const Tween* Tween::Root() const {
    return const_cast<Tween*>(this)->Root();
}

void Tween::Abort() {
    Root()->MarkKilled();
}

void Tween::MarkKilled() {
    if (_killed) return;
    _killed = true;
    _playing = false;
    OnKilled();
    // Handles read as not active from here on, even before the manager frees it.
    EndLife();
}

void Tween::Fire(std::function<void()>& slot) {
    if (!slot) return;
    // Moved out while it runs: the callback may set a new one, which then wins.
    auto call = std::move(slot);
    slot = nullptr;
    call();
    if (!slot) slot = std::move(call);
}

double Tween::SnapToCycleEdge(double time) const {
    double edge = std::round(time / _duration) * _duration;
    return std::fabs(time - edge) < kTimeEpsilon ? edge : time;
}

int64_t Tween::CycleAt(double time) const {
    // Capped far beyond any real run so the conversion stays defined.
    auto cycle = static_cast<int64_t>(std::min(std::floor(time / _duration), 1e15));
    if (!IsInfinite()) cycle = std::min<int64_t>(cycle, _loops - 1);
    return std::max<int64_t>(cycle, 0);
}

void Tween::GoTo(double time) {
    if (_killed) return;
    if (!_started) {
        _started = true;
        if (!TargetsAlive() || !Capture()) {
            Abort();
            return;
        }
    }
    if (_duration <= 0) {
        PlayZeroLength();
        return;
    }
    double total = TotalTime();
    time = std::clamp(SnapToCycleEdge(time), 0.0, total);
    int64_t target = CycleAt(time);
    // Sequences go cycle by cycle, so that each one finishes (its callbacks
    // fire every cycle) before the next begins.
    if (!NeedsEveryCycle()) _cycle = target;
    for (; _cycle < target && !_killed; ++_cycle) CrossCycle(_cycle, _cycle + 1);
    for (; _cycle > target && !_killed; --_cycle) CrossCycle(_cycle, _cycle - 1);
    if (_killed) return;
    _time = time;
    double local = std::clamp(time - static_cast<double>(_cycle) * _duration, 0.0, _duration);
    Seek(ForwardLeg(_cycle) ? local : _duration - local);
    if (_killed) return;
    FinishStep(time >= total);
}

void Tween::PlayZeroLength() {
    // A zero-length tween plays all its loops at once; an endless one plays one
    // cycle per update, so it never spins and never completes.
    int64_t cycles = IsInfinite() ? 1 : _loops;
    for (int64_t i = 0; i < cycles; ++i) {
        if (_zeroPlayed) {
            CrossCycle(_cycle, _cycle + 1);
            if (_killed) return;
            if (IsInfinite() || _cycle + 1 < _loops) ++_cycle;
        }
        _zeroPlayed = true;
        Seek(0);
        if (_killed) return;
    }
    FinishStep(!IsInfinite());
}

void Tween::FinishStep(bool atEnd) {
    Fire(_onUpdate);
    if (_killed) return;
    if (!atEnd) {
        _completed = false;
        return;
    }
    if (_completed) return;
    _completed = true;
    Fire(_onComplete);
    // The completion may have restarted or killed the tween.
    if (!_killed && _completed && !_parent && _autoKill) MarkKilled();
}

void Tween::ResetToStart() {
    if (_started) Rewind();
    _time = 0;
    _cycle = 0;
    _completed = false;
    _zeroPlayed = false;
}

}  // namespace engine
