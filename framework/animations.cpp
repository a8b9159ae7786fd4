/*
 * Each effect only sets tweens going, and the manager plays them in later frames. The bubble
 * effects run a path tween and a scale sequence side by side, after ending whatever drove the
 * bubble before. Pour chains its steps through completion callbacks, which hold Refs because a
 * sprite or stream may be destroyed while they wait.
 */
#include "framework/animations.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

using engine::GameObject;
using engine::Ref;
using engine::Tweens;
using engine::Vec3;

void Animations::TruePosition(GameObject* model) {
    if (!model) return;
    Vec3 p = model->GetTransform().Position();
    Tweens::NewSequence()
        ->Append(Tweens::Move(model, p + Vec3{0, 2, 0}, 0.25f))
        ->Append(Tweens::Move(model, p, 0.25f));
}

void Animations::FalsePosition(GameObject* model) {
    if (!model) return;
    struct Step {
        float angle, duration;
    };
    // The angles are absolute, not offsets: the second step sweeps 90 degrees, from 45 to -45, and
    // the last leaves the model at 1 degree. The whole shake takes 0.95 s.
    static constexpr Step kShake[] = {{45, 0.2f}, {-45, 0.2f}, {25, 0.2f}, {-25, 0.2f}, {1, 0.15f}};
    auto seq = Tweens::NewSequence();
    for (const Step& s : kShake)
        seq->Append(Tweens::RotateZ(model, s.angle, s.duration, engine::RotateMode::Fast));
}

namespace {

// Bubble b owns points 4b to 4b+3, so bubble 2 needs a list of at least 12.
bool HasWayPoints(const std::vector<Vec3>& points, int b) {
    if (b < 0 || static_cast<size_t>(4 * b + 3) >= points.size()) {
        engine::Log::Error("[Animations] bubble " + std::to_string(b) + " has no way points");
        return false;
    }
    return true;
}

// Value tweens are used because they begin at the given `from`, whatever scale the object has now.
// They have no target of their own, so SetLink is what lets Tweens::Kill(o) find the sequence.
void ScaleThrough(GameObject* o, float from, float mid, float midDuration, float to, float toDuration) {
    Ref<GameObject> target(o);
    auto apply = [target](float v) {
        if (target) target->GetTransform().SetLocalScale({v, v, v});
    };
    Tweens::NewSequence()
        ->Append(Tweens::Value(from, mid, midDuration, apply))
        ->Append(Tweens::Value(mid, to, toDuration, apply))
        ->SetLink(o);
}

}  // namespace

// A bubble asked to show or hide while it still pops up or shrinks takes only
// the latest request: otherwise the earlier scale tween outlives the later one
// and leaves a hidden bubble at full size.
void Animations::ShowBubble(GameObject* bubble, const std::vector<Vec3>& localPositions, int b) {
    if (!bubble || !HasWayPoints(localPositions, b)) return;
    // This must come before the new tweens are made, or it would end them too.
    Tweens::Kill(bubble);
    // Bubble 1 flies through points 5, 6 and 7. Both scale legs together last 0.7 s, as long as
    // the path.
    std::vector<Vec3> path = {localPositions[4 * b + 1], localPositions[4 * b + 2],
                              localPositions[4 * b + 3]};
    Tweens::LocalPath(bubble, path, 0.7f, engine::PathType::Linear, 10);
    ScaleThrough(bubble, 0, 1.2f, 0.35f, 1, 0.35f);
}

void Animations::HideBubble(GameObject* bubble, const std::vector<Vec3>& localPositions, int b) {
    if (!bubble || !HasWayPoints(localPositions, b)) return;
    Tweens::Kill(bubble);
    // Bubble 1 goes through points 6, 7, 5 and 4. It has shrunk to nothing after 0.45 s, before
    // the 0.75 s path ends.
    std::vector<Vec3> path = {localPositions[4 * b + 2], localPositions[4 * b + 3], localPositions[4 * b + 1],
                              localPositions[4 * b]};
    Tweens::LocalPath(bubble, path, 0.75f, engine::PathType::Linear, 10);
    ScaleThrough(bubble, 1, 1.2f, 0.25f, 0, 0.2f);
}

void Animations::Pour(GameObject* modelForMove, const std::vector<engine::SpriteRenderer*>& modelsForRotate,
                      const std::vector<Vec3>& path,
                      const std::vector<engine::ParticleSystem*>* particleSystems) {
    if (!modelForMove || path.empty()) return;
    // The path tween starts from wherever the carrier is, so it is put on the first point
    // beforehand.
    modelForMove->GetTransform().SetLocalPosition(path[0]);
    Tweens::LocalPath(modelForMove, path, 1.5f, engine::PathType::Linear, 10);
    if (!particleSystems) return;
    // Sprites and streams are paired by index. A null sprite is skipped, while a stream list that
    // is too short ends the loop, leaving the pairs already started running.
    for (size_t i = 0; i < modelsForRotate.size(); ++i) {
        if (i >= particleSystems->size()) {
            engine::Log::Error("[Animations.Pour] no particle system for sprite " + std::to_string(i));
            return;
        }
        engine::SpriteRenderer* sprite = modelsForRotate[i];
        Ref<engine::ParticleSystem> stream((*particleSystems)[i]);
        if (!sprite) continue;
        GameObject* o = sprite->GetGameObject();
        // Rough timeline per sprite: the stream starts at 0.3 s, the tilt peaks at 0.5 s, the
        // stream stops and the fade begins at 0.75 s, and the fade and the turn back end near 1 s.
        Tweens::Delay(0.3f)->OnComplete([stream] {
            if (stream) stream->SetEmission(true);
        });
        Ref<engine::SpriteRenderer> spriteRef(sprite);
        Tweens::LocalRotateZ(o, 60, 0.5f)->OnComplete([o, stream, spriteRef] {
            // `o` is a raw pointer, so the sprite's Ref is tested before it is used.
            if (!spriteRef) return;
            Tweens::LocalRotateZ(o, 1, 0.5f);
            Tweens::Delay(0.25f)->OnComplete([stream, spriteRef] {
                if (stream) stream->SetEmission(false);
                if (spriteRef) Tweens::Fade(spriteRef.Get(), 0, 0.25f);
            });
        });
    }
}
