#pragma once

// clang-format off
// The game's tween engine: animate scene objects over time.
//
//   using engine::Tweens;
//   Tweens::Move(card, {0, 2, 0}, 0.5f)->OnComplete([] { ShowStar(); });
//   Tweens::LocalRotateZ(lid, -90.0f * quarters, 0.3f, engine::RotateMode::LocalAxisAdd);
//   Tweens::Scale(button, 1.1f, 0.2f)->SetEase(engine::Ease::InOutSine)->SetLoops(-1, engine::LoopType::Yoyo);
//   Tweens::Fade(sprite, 0.0f, 0.4f);   // sprite: a component that is an IAlphaTarget
//   Tweens::Value(0, 100, 1.0f, [&](float v) { counter = v; })->SetLink(counterObject);
//   Tweens::NewSequence()->Append(Tweens::LocalMove(a, p, 0.3f))->AppendInterval(0.1f)
//                        ->AppendCallback([] { Ping(); })->SetLoops(3);
// clang-format on
//
// Rules the game's timings rely on:
//  - a tween made during a frame starts in the next frame's tween phase (after
//    routines); it captures its start values then and advances by that frame's
//    dt, and by dt every frame after; callbacks only ever run inside that phase
//    (or inside an explicit Kill(true));
//  - the default ease is OutQuad; a zero-length tween completes on its first update;
//  - past the end a tween lands exactly on its end value; loops carry the rest of
//    the frame's time into the next cycle; OnComplete fires after the last loop
//    (never for endless loops) and the tween is then freed;
//  - Kill() and KillAll() fire no completions; a tween whose target object is
//    destroyed ends quietly at its next update;
//  - Restart() replays from the start values captured at the first start.
//
// Handles are safe to keep: once the tween is gone they read as not active and
// their calls do nothing.

#include <functional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/tween/alpha_target.h"
#include "engine/tween/sequence_handle.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_manager.h"

namespace engine {

// Shortcuts that make tweens in the current runtime's TweenManager. A null
// target object logs an error and gives an inactive handle.
class Tweens {
  public:
    static TweenManager& Manager();

    // World and local position.
    static TweenHandle Move(GameObject* object, Vec3 to, float duration);
    static TweenHandle LocalMove(GameObject* object, Vec3 to, float duration);
    // One axis only; the others stay free for other tweens.
    static TweenHandle MoveX(GameObject* object, float to, float duration);
    static TweenHandle MoveY(GameObject* object, float to, float duration);
    static TweenHandle LocalMoveX(GameObject* object, float to, float duration);
    static TweenHandle LocalMoveY(GameObject* object, float to, float duration);
    // Through way points in local space, from wherever the object is at the start.
    static TweenHandle LocalPath(GameObject* object, std::vector<Vec3> wayPoints, float duration,
                                 PathType type = PathType::CatmullRom, int resolution = 10);

    // About Z in degrees (world / local rotation).
    static TweenHandle RotateZ(GameObject* object, float degrees, float duration,
                               RotateMode mode = RotateMode::Fast);
    static TweenHandle LocalRotateZ(GameObject* object, float degrees, float duration,
                                    RotateMode mode = RotateMode::Fast);
    // To a full orientation (world / local).
    static TweenHandle Rotate(GameObject* object, Quat to, float duration);
    static TweenHandle LocalRotate(GameObject* object, Quat to, float duration);

    // Local scale.
    static TweenHandle Scale(GameObject* object, Vec3 to, float duration);
    static TweenHandle Scale(GameObject* object, float to, float duration);

    // Alpha of `target`, guarded by `guard` (the object or component it lives in).
    static TweenHandle Fade(IAlphaTarget* target, Ref<Object> guard, float to, float duration);
    // Guarded by the target itself when it is an engine object (a component);
    // otherwise the caller must kill the tween before the target goes.
    static TweenHandle Fade(IAlphaTarget* target, float to, float duration);

    // A float from `from` to `to`, handed to onValue at every step.
    static TweenHandle Value(float from, float to, float duration, std::function<void(float)> onValue);
    // Only measures time; use with OnComplete.
    static TweenHandle Delay(float seconds);

    static SequenceHandle NewSequence();

    // Ends every tween of the current runtime, without completions.
    static void KillAll();
    // Ends the tweens that drive `object` (or are guarded by it); returns how many.
    static int Kill(const Object* object, bool complete = false);
};

}  // namespace engine
