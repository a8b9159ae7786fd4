/*
 * Plays tweens, intervals and callbacks on one timeline. Adding a tween moves its ownership here
 * from the manager, and Layout derives start times and the total duration. Seek and CrossCycle
 * then move the timeline: forward visits items in the order added and may fire callbacks, backward
 * visits started tweens in reverse and fires none. _position records where the last move ended,
 * which decides both the direction and the callbacks crossed.
 */
#include "engine/tween/sequence.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/tween/tween_manager.h"

namespace engine {

namespace {
// Being below zero, it also makes a first move to 0 count as forward.
constexpr double kBeforeStart = -1;
}  // namespace

Sequence::Sequence() : Tween(0), _position(kBeforeStart) {}

Sequence::~Sequence() = default;

bool Sequence::CanAddParts() const {
    if (Killed()) return false;
    if (HasStarted()) {
        Log::Warning("Sequence: parts cannot be added once it has started");
        return false;
    }
    return true;
}

bool Sequence::CanAdopt(const Tween* tween) const {
    if (!tween || !tween->IsActive()) {
        Log::Warning("Sequence: the tween to add is not active");
        return false;
    }
    if (tween->IsNested()) {
        Log::Warning("Sequence: the tween is already part of a sequence");
        return false;
    }
    if (tween->HasStarted()) {
        Log::Warning("Sequence: a tween that has started cannot be added");
        return false;
    }
    if (tween->Manager() != Manager()) {
        Log::Warning("Sequence: the tween belongs to another runtime");
        return false;
    }
    // Walks up the parents, so an enclosing sequence is refused as well as this one.
    for (const Tween* t = this; t; t = t->_parent)
        if (t == tween) {
            Log::Warning("Sequence: a sequence cannot contain itself");
            return false;
        }
    return true;
}

bool Sequence::Add(Tween* tween, bool joined) {
    if (!CanAddParts() || !CanAdopt(tween)) return false;
    // Ownership changes only after the checks, so a refused tween stays with its manager.
    std::unique_ptr<Tween> owned = Manager()->Release(tween);
    if (!owned) return false;
    if (owned->IsInfinite()) {
        Log::Warning("Sequence: an endless part plays one cycle");
        // Must precede Layout, which reads the part's total time to place what follows.
        owned->_loops = 1;
    }
    owned->_parent = this;
    owned->_playing = true;
    Item item;
    item.kind = ItemKind::Tween;
    item.joined = joined;
    item.tween = std::move(owned);
    _items.push_back(std::move(item));
    Layout();
    return true;
}

bool Sequence::Append(Tween* tween) {
    return Add(tween, false);
}

bool Sequence::Join(Tween* tween) {
    return Add(tween, true);
}

void Sequence::AppendInterval(float seconds) {
    if (!CanAddParts()) return;
    Item item;
    item.kind = ItemKind::Interval;
    item.seconds = std::max(0.0f, seconds);
    _items.push_back(std::move(item));
    Layout();
}

void Sequence::AppendCallback(std::function<void()> fn) {
    if (!CanAddParts()) return;
    Item item;
    item.kind = ItemKind::Callback;
    item.callback = std::move(fn);
    _items.push_back(std::move(item));
}

// Append A (2 s), join B (3 s), add a 1 s interval, then append C: A and B start at 0, the
// interval at 3 and C at 4. The longest joined part decides where the next item begins.
void Sequence::Layout() {
    double end = 0, lastStart = 0;
    for (Item& item : _items) {
        switch (item.kind) {
            case ItemKind::Tween:
                item.start = item.joined ? lastStart : end;
                if (!item.joined) lastStart = item.start;
                end = std::max(end, item.start + item.tween->TotalTime());
                break;
            case ItemKind::Interval:
                item.start = lastStart = end;
                end += item.seconds;
                break;
            case ItemKind::Callback:
                // lastStart is left alone, so a tween joined after a callback still starts with
                // the tween or interval before it.
                item.start = end;
                break;
        }
    }
    SetDurationValue(end);
}

void Sequence::ChildTimingChanged() {
    if (HasStarted()) return;
    Layout();
    // This sequence's own length may have changed, so the enclosing layouts must follow.
    if (_parent) _parent->ChildTimingChanged();
}

bool Sequence::Capture() {
    // Appending a callback does not lay out, so this gives trailing callbacks their start time.
    Layout();
    _position = kBeforeStart;
    return true;
}

bool Sequence::TargetsAlive() const {
    if (!Tween::TargetsAlive()) return false;
    return std::all_of(_items.begin(), _items.end(),
                       [](const Item& i) { return !i.tween || i.tween->TargetsAlive(); });
}

bool Sequence::Targets(const Object* object) const {
    if (Tween::Targets(object)) return true;
    return std::any_of(_items.begin(), _items.end(),
                       [object](const Item& i) { return i.tween && i.tween->Targets(object); });
}

void Sequence::OnKilled() {
    for (Item& item : _items)
        if (item.tween) item.tween->MarkKilled();
}

void Sequence::PositionPart(Item& item, double p) {
    Tween& part = *item.tween;
    // For a 3 s part starting at 2, p = 4 gives 2, while p = 7 is held at 3.
    double local = std::clamp(p - item.start, 0.0, part.TotalTime());
    if (part.TotalTime() - local < kTimeEpsilon) local = part.TotalTime();
    // Skips a part already at this time, except one at its end that has not completed yet: it
    // still needs GoTo.
    bool settled = part._started && part._time == local && (local < part.TotalTime() || part._completed);
    if (!settled) part.GoTo(local);
}

void Sequence::PlayForward(double p, bool fire) {
    double from = _position;
    for (Item& item : _items) {
        // A callback or a part moved in this loop may kill the sequence, so this is checked before
        // each item.
        if (Killed()) return;
        // The same tolerance is used here and for `crossed`: a callback fired slightly early is
        // not fired again by the next move, which starts from p.
        bool reached = item.start <= p + kTimeEpsilon;
        // A started part that lies ahead of p is positioned too, which clamps it to its start.
        if (item.kind == ItemKind::Tween && (reached || item.tween->_started)) PositionPart(item, p);
        // Callbacks at the cycle's very start fire too: `from` starts before 0.
        bool crossed = from + kTimeEpsilon < item.start;
        if (item.kind == ItemKind::Callback && fire && crossed && reached && item.callback) item.callback();
    }
    _position = p;
}

void Sequence::PlayBackward(double p) {
    // Latest parts first, so the earliest part's start values are what remains.
    for (auto it = _items.rbegin(); it != _items.rend() && !Killed(); ++it)
        if (it->kind == ItemKind::Tween && it->tween->_started) PositionPart(*it, p);
    _position = p;
}

void Sequence::PlayTo(double p, bool fire) {
    if (p >= _position)
        PlayForward(p, fire);
    else
        PlayBackward(p);
}

void Sequence::Seek(double p) {
    PlayTo(p, true);
}

void Sequence::Rewind() {
    for (auto it = _items.rbegin(); it != _items.rend(); ++it)
        if (it->tween) it->tween->ResetToStart();
    // Lets the callbacks fire again in the next cycle.
    _position = kBeforeStart;
}

void Sequence::CrossCycle(int64_t from, int64_t to) {
    double d = Duration();
    bool restart = GetLoopType() == LoopType::Restart;
    if (to > from) {
        // Finish the cycle (its remaining parts and callbacks), then begin the next.
        PlayTo(ForwardLeg(from) ? d : 0, true);
        if (Killed()) return;
        // Restart resets the parts. A yoyo turning forward resets only the position, so callbacks
        // fire again; one turning backward keeps its position at the end and is played down from
        // there.
        if (restart)
            Rewind();
        else if (ForwardLeg(to))
            _position = kBeforeStart;
        return;
    }
    // Backwards (a part of a yoyo sequence): silently to the previous cycle's end.
    PlayTo(ForwardLeg(from) ? 0 : d, false);
    // The previous restart cycle ended at d, so the parts are carried there again from 0 without
    // callbacks.
    if (restart && !Killed()) PlayTo(d, false);
}

}  // namespace engine
