/*
 * Each shortcut checks its target, if it has one, builds a concrete tween in the current runtime's
 * manager and returns a handle to it. Position and scale go through MakeVector and differ only in
 * property and axis mask; the other shortcuts hand their own tween type to Make. No state is kept
 * here, so a tween belongs to whichever runtime is current at the moment of the call.
 */
#include "engine/tween/tweens.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/tween/fade_tween.h"
#include "engine/tween/path_tween.h"
#include "engine/tween/rotate_tween.h"
#include "engine/tween/rotate_z_tween.h"
#include "engine/tween/value_tween.h"
#include "engine/tween/vector_tween.h"

namespace engine {

namespace {

// True means the caller must stop. It runs before Make, so a null target never reaches the
// manager, and `what` names the shortcut in the log, as in "Tweens::MoveX: no target".
bool Missing(const void* target, const char* what) {
    if (target) return false;
    Log::Error(std::string("Tweens::") + what + ": no target");
    return true;
}

// Perfect forwarding keeps moved arguments, such as way points and callbacks, movable all the way
// to the manager.
template <class T, class... A>
TweenHandle Make(A&&... args) {
    return TweenHandle(Tweens::Manager().Make<T>(std::forward<A>(args)...));
}

TweenHandle MakeVector(GameObject* o, VectorProperty p, Vec3 to, float duration, unsigned axes,
                       const char* what) {
    if (Missing(o, what)) return {};
    return Make<VectorTween>(o, p, to, duration, axes);
}

}  // namespace

TweenManager& Tweens::Manager() {
    return Runtime::Current().Service<TweenManager>();
}

TweenHandle Tweens::Move(GameObject* o, Vec3 to, float duration) {
    return MakeVector(o, VectorProperty::Position, to, duration, kAllAxes, "Move");
}

TweenHandle Tweens::LocalMove(GameObject* o, Vec3 to, float duration) {
    return MakeVector(o, VectorProperty::LocalPosition, to, duration, kAllAxes, "LocalMove");
}

// The zeros are only fillers: the mask lets VectorTween write x alone. MoveX to 3 with the object
// at (1, 5, 2) ends at (3, 5, 2) if nothing else moves it.
TweenHandle Tweens::MoveX(GameObject* o, float to, float duration) {
    return MakeVector(o, VectorProperty::Position, {to, 0, 0}, duration, kAxisX, "MoveX");
}

TweenHandle Tweens::MoveY(GameObject* o, float to, float duration) {
    return MakeVector(o, VectorProperty::Position, {0, to, 0}, duration, kAxisY, "MoveY");
}

TweenHandle Tweens::LocalMoveX(GameObject* o, float to, float duration) {
    return MakeVector(o, VectorProperty::LocalPosition, {to, 0, 0}, duration, kAxisX, "LocalMoveX");
}

TweenHandle Tweens::LocalMoveY(GameObject* o, float to, float duration) {
    return MakeVector(o, VectorProperty::LocalPosition, {0, to, 0}, duration, kAxisY, "LocalMoveY");
}

TweenHandle Tweens::Scale(GameObject* o, Vec3 to, float duration) {
    return MakeVector(o, VectorProperty::LocalScale, to, duration, kAllAxes, "Scale");
}

// The same factor goes to all three axes, z included; the null check happens in the Vec3 overload.
TweenHandle Tweens::Scale(GameObject* o, float to, float duration) {
    return Scale(o, Vec3{to, to, to}, duration);
}

TweenHandle Tweens::LocalPath(GameObject* o, std::vector<Vec3> wayPoints, float duration, PathType type,
                              int resolution) {
    if (Missing(o, "LocalPath")) return {};
    return Make<PathTween>(o, std::move(wayPoints), duration, type, resolution);
}

TweenHandle Tweens::RotateZ(GameObject* o, float degrees, float duration, RotateMode mode) {
    if (Missing(o, "RotateZ")) return {};
    return Make<RotateZTween>(o, RotationSpace::World, degrees, duration, mode);
}

TweenHandle Tweens::LocalRotateZ(GameObject* o, float degrees, float duration, RotateMode mode) {
    if (Missing(o, "LocalRotateZ")) return {};
    return Make<RotateZTween>(o, RotationSpace::Local, degrees, duration, mode);
}

TweenHandle Tweens::Rotate(GameObject* o, Quat to, float duration) {
    if (Missing(o, "Rotate")) return {};
    return Make<RotateTween>(o, RotationSpace::World, to, duration);
}

TweenHandle Tweens::LocalRotate(GameObject* o, Quat to, float duration) {
    if (Missing(o, "LocalRotate")) return {};
    return Make<RotateTween>(o, RotationSpace::Local, to, duration);
}

// Only the target is tested for null; the guard is passed on as given.
TweenHandle Tweens::Fade(IAlphaTarget* target, Ref<Object> guard, float to, float duration) {
    if (Missing(target, "Fade")) return {};
    return Make<FadeTween>(target, guard, to, duration);
}

// The cast yields null when the target is not an engine object, which leaves the guard empty. A
// null target also casts to null and is then reported by the overload above.
TweenHandle Tweens::Fade(IAlphaTarget* target, float to, float duration) {
    return Fade(target, Ref<Object>(dynamic_cast<Object*>(target)), to, duration);
}

// There is no target to check or to guard the tween, so a callback that uses a scene object needs
// SetLink or its own check.
TweenHandle Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    return Make<ValueTween>(from, to, duration, std::move(onValue));
}

// With a null callback ValueTween::Apply only stores its value, so the duration and the handle's
// callbacks are all that matter.
TweenHandle Tweens::Delay(float seconds) {
    return Make<ValueTween>(0.0f, 1.0f, seconds, nullptr)->SetEase(Ease::Linear);
}

SequenceHandle Tweens::NewSequence() {
    return SequenceHandle(Manager().Make<Sequence>());
}

void Tweens::KillAll() {
    Manager().KillAll();
}

int Tweens::Kill(const Object* object, bool complete) {
    return Manager().KillTweensOf(object, complete);
}

}  // namespace engine
