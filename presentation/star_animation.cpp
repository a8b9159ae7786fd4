#include "presentation/star_animation.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"

using engine::Tweens;

namespace {
constexpr int kPathResolution = 10;
}

void StarAnimation::Awake() {
    _restPosition = GetTransform().LocalPosition();
    _restScale = GetTransform().LocalScale();
}

void StarAnimation::OnEnable() {
    _pathSeconds = engine::Random::Range(kPathSecondsMin, kPathSecondsMax);
    _pulseSeconds = engine::Random::Range(kPulseSecondsMin, kPulseSecondsMax);
    _pathTween = Tweens::LocalPath(GetGameObject(), _pathPosition, _pathSeconds, engine::PathType::CatmullRom,
                                   kPathResolution)
                     ->SetLoops(engine::kInfiniteLoops, engine::LoopType::Restart);
    _pulseTween = Tweens::Scale(GetGameObject(), _customScale, _pulseSeconds)
                      ->SetLoops(engine::kInfiniteLoops, engine::LoopType::Yoyo);
}

void StarAnimation::OnDisable() {
    // A star shown again must not run a second loop on top of the first, and
    // starts its loop from where it rested.
    _pathTween.Kill();
    _pulseTween.Kill();
    GetTransform().SetLocalPosition(_restPosition);
    GetTransform().SetLocalScale(_restScale);
}
