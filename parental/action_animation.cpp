/*
 * Keeps a set of parts moving in endless loops around a remembered rest pose. OnEnable records the
 * poses and starts the loops, Update restarts them if one has died, and OnDisable puts the parts
 * back. Parts and _rest are matched by index.
 */
#include "parental/action_animation.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"

namespace Nivra::Timer {

using engine::Tweens;

void ActionAnimation::OnEnable() {
    // Poses are recorded again only when the counts differ, so re-enabling does not take a new
    // rest pose.
    if (_rest.size() != Parts.size()) {
        _rest.clear();
        for (const Part& p : Parts) {
            Rest r;
            if (p.Object) {
                r.Position = p.Object->GetTransform().LocalPosition();
                r.RotationZ = p.Object->GetTransform().LocalEulerZ();
                r.Scale = p.Object->GetTransform().LocalScale();
            }
            // Pushed even for an empty part, to keep the indices aligned.
            _rest.push_back(r);
        }
    }
    StartLoops();
}

void ActionAnimation::OnDisable() {
    StopLoops();
}

void ActionAnimation::Update() {
    if (!Running()) StartLoops();
}

bool ActionAnimation::Running() const {
    for (const auto& loop : _loops)
        if (!loop.IsActive()) return false;
    // Having no loops counts as running only if there are no parts.
    return !_loops.empty() || Parts.empty();
}

void ActionAnimation::StopLoops() {
    // Killed before the poses are restored, or a live tween could move the part again.
    for (auto& loop : _loops) loop.Kill();
    _loops.clear();
    for (size_t i = 0; i < Parts.size() && i < _rest.size(); ++i) {
        engine::GameObject* o = Parts[i].Object.Get();
        if (!o) continue;
        o->GetTransform().SetLocalPosition(_rest[i].Position);
        o->GetTransform().SetLocalEulerZ(_rest[i].RotationZ);
        o->GetTransform().SetLocalScale(_rest[i].Scale);
    }
}

void ActionAnimation::StartLoops() {
    // Every loop must start from rest, or repeated restarts would shift the motion.
    StopLoops();
    for (size_t i = 0; i < Parts.size(); ++i) {
        const Part& p = Parts[i];
        engine::GameObject* o = p.Object.Get();
        if (!o) continue;
        const Rest& r = _rest[i];
        engine::TweenHandle t;
        switch (p.Kind) {
            case Motion::Bob:
                t = Tweens::LocalMoveY(o, r.Position.y + p.Amount, p.Seconds);
                break;
            case Motion::Sway:
                // From one side to the other through the rest pose.
                o->GetTransform().SetLocalEulerZ(r.RotationZ - p.Amount);
                t = Tweens::LocalRotateZ(o, r.RotationZ + p.Amount, p.Seconds);
                break;
            case Motion::Pulse:
                // Amount is a factor here, not an offset: rest scale 2 with 1.1 swings between 2
                // and 2.2.
                t = Tweens::Scale(o, r.Scale * p.Amount, p.Seconds);
                break;
        }
        // Yoyo plays each leg backwards, so a full cycle lasts twice Seconds.
        t->SetEase(engine::Ease::InOutSine)->SetLoops(-1, engine::LoopType::Yoyo);
        _loops.push_back(t);
    }
}

}  // namespace Nivra::Timer
