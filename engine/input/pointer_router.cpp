#include "engine/input/pointer_router.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/collider_registry.h"
#include "engine/input/pointer_handler.h"
#include "engine/input/pointer_hit.h"

namespace engine {

namespace {

using HandlerCall = void (PointerHandler::*)(const PointerEvent&);

// Indexed by PointerRouter::Call.
constexpr std::array<HandlerCall, 4> kCalls{&PointerHandler::OnPointerDown, &PointerHandler::OnDrag,
                                            &PointerHandler::OnPointerUp, &PointerHandler::OnPointerClick};

}  // namespace

PointerRouter::PointerRouter() : _runtime(&Runtime::Current()) {
    _runtime->AddFrameHook(FramePhase::Input, this, [this](float) { Process(); });
    _runtime->Service<ColliderRegistry>().SetRemovedListener(
        [this](Collider2D& c) { _triggers.OnColliderRemoved(c); });
    _runtime->OnSceneLoaded(this, [this](int) { OnSceneLoaded(); });
}

PointerRouter::~PointerRouter() {
    _runtime->RemoveFrameHooks(this);
    _runtime->RemoveSceneLoaded(this);
    _runtime->Service<ColliderRegistry>().SetRemovedListener(nullptr);
}

void PointerRouter::InjectPress(Vec2 px, int id) {
    _queue.push_back({Action::Press, px, id});
}
void PointerRouter::InjectMove(Vec2 px, int id) {
    _queue.push_back({Action::Move, px, id});
}
void PointerRouter::InjectRelease(Vec2 px, int id) {
    _queue.push_back({Action::Release, px, id});
}

GameObject* PointerRouter::PressTarget() const {
    return _down && !_targetLost ? _target.Get() : nullptr;
}

void PointerRouter::IgnorePressesFor(double seconds) {
    _ignorePressesUntil = Time::Now() + seconds;
}

void PointerRouter::OnSceneLoaded() {
    // What the finger meant was on the scene that is gone: even a press on an
    // object that lives on (the timer button) is not carried into the new one.
    if (_down) {
        _target.Reset();
        _targetLost = true;
    }
    for (Queued& e : _queue) e.Stale = true;
}

void PointerRouter::Process() {
    // Handlers may inject more; those wait for the next frame.
    _handling.swap(_queue);
    _queue.clear();
    // Press at (10, 10), moves to (12, 10) and (15, 10), then release there, all in one frame,
    // give Down, one Drag at (15, 10), Up and perhaps Click.
    for (const Queued& e : _handling) Handle(e);
    _handling.clear();
    FlushDrag();
    _triggers.Step(_runtime->Service<ColliderRegistry>());
}

void PointerRouter::Handle(const Queued& e) {
    if (e.What == Action::Press) {
        if (!_down) Press(e.Px, e.Id, e.Stale || Time::Now() < _ignorePressesUntil);
        return;
    }
    if (!_down || e.Id != _pointerId) return;
    if (e.What == Action::Move) {
        if (!(e.Px == _lastPx)) _moved = true;
        _lastPx = e.Px;
    } else {
        FlushDrag();
        Release(e.Px);
    }
}

void PointerRouter::Press(Vec2 px, int id, bool reachNothing) {
    // A press on nothing still holds the pointer: other fingers stay ignored
    // until it is lifted.
    _down = true;
    _pointerId = id;
    _lastPx = px;
    _moved = false;
    _targetLost = reachNothing;
    _target.Reset();
    if (reachNothing) return;
    std::optional<PointerHit> hit = HitTestScreen(px);
    _target = hit ? hit->Object : nullptr;
    if (_target) Deliver(Call::Down, px);
}

void PointerRouter::Release(Vec2 px) {
    // Cleared before the handlers run, so PressTarget is already null during Up and Click.
    _down = false;
    if (TargetUsable()) {
        Deliver(Call::Up, px);
        // Hit-tested after Up was delivered: if an Up handler hides the target or something now
        // covers it, there is no click.
        std::optional<PointerHit> hit = HitTestScreen(px);
        if (hit && TargetUsable() && hit->Object == _target.Get()) Deliver(Call::Click, px);
    }
    _target.Reset();
}

void PointerRouter::FlushDrag() {
    if (!_down || !_moved) return;
    // Merges the moves since the last flush into one drag at the latest position.
    _moved = false;
    if (TargetUsable()) Deliver(Call::Drag, _lastPx);
}

// Losing the target is permanent until the next press, so an object switched off and on again
// mid-press gets no further events.
bool PointerRouter::TargetUsable() {
    if (_targetLost) return false;
    GameObject* t = _target.Get();
    if (!t || !t->ActiveInHierarchy() || t->IsDestroyPending()) {
        // Once gone or switched off it is not picked up again by this press.
        _targetLost = true;
        return false;
    }
    return true;
}

void PointerRouter::Deliver(Call call, Vec2 px) {
    GameObject* target = _target.Get();
    // Built once, so each handler sees the same world point even if an earlier one moves the
    // target.
    PointerEvent ev{px, ScreenToObjectSpace(*target, px), _pointerId};
    // Handlers are collected before the first call because a handler may add or remove components,
    // which would upset a loop over the live list.
    _handlers.clear();
    for (const auto& c : target->Components())
        if (dynamic_cast<PointerHandler*>(c.get()) && c->IsActiveAndEnabled() && !c->LifeToken().expired())
            _handlers.emplace_back(c.get());
    for (size_t i = 0; i < _handlers.size(); ++i) {
        // An earlier handler may have switched off or destroyed the target.
        if (!TargetUsable()) return;
        // Checked again here, since an earlier handler may have destroyed or disabled this
        // component.
        Component* c = _handlers[i].Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        (dynamic_cast<PointerHandler*>(c)->*kCalls[static_cast<size_t>(call)])(ev);
    }
}

}  // namespace engine
