#include "scenes/intro_film.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/image.h"
#include "engine/render/skeleton/skeleton_graphic.h"
#include "engine/tween/tweens.h"
#include "kit/ui_factory.h"

namespace scenes {

using engine::GameObject;
using engine::Tweens;
using engine::Vec2;
using engine::Vec3;

namespace {

// The splash covers the clip's first two and a half seconds: the cast comes
// in as it fades. The menu's title ribbon lies over the clip the whole time.
constexpr float kCastIn = 2.3f;
constexpr float kHopSeconds = 0.22f;
constexpr int kHopsIn = 3;
constexpr float kCheerSeconds = 1.3f;
constexpr float kOutSeconds = 1.0f;
constexpr float kFeetY = -395;
constexpr float kFigureHeight = 300;

struct Actor {
    const char* skeleton;
    float x;     // where it stands on the meadow
    int side;    // -1 comes from the left, 1 from the right
    float late;  // seconds after the first one
};

const std::vector<Actor>& Cast() {
    static const std::vector<Actor> cast = {
        {"characters/cow2/cow2.json", -650, -1, 0.25f}, {"characters/pig/pig.json", -330, -1, 0.0f},
        {"characters/rabbit/rabbit.json", 0, 1, 0.45f}, {"characters/dog/dog.json", 330, 1, 0.0f},
        {"characters/cat/cat.json", 650, 1, 0.25f},
    };
    return cast;
}

// A run of hops from `from` to `to` along the meadow: up half way, down at each step.
std::vector<Vec3> Hops(float from, float to, int hops, float height) {
    std::vector<Vec3> points;
    for (int i = 1; i <= hops; ++i) {
        const float a = from + (to - from) * (i - 0.5f) / hops;
        const float b = from + (to - from) * static_cast<float>(i) / hops;
        points.push_back({a, kFeetY + height, 0});
        points.push_back({b, kFeetY, 0});
    }
    return points;
}

void MakeActor(GameObject* canvas, const Actor& actor, size_t index) {
    GameObject* o = GameObject::Create("Actor" + std::to_string(index), canvas);
    const float offstage = actor.side * 1250.0f;
    o->GetTransform().SetLocalPosition({offstage, kFeetY, 0});
    auto* figure = o->AddComponent<engine::SkeletonGraphic>();
    float s = 1;
    if (figure->SetSkeleton(actor.skeleton) && figure->Data()->Height > 0)
        s = kFigureHeight / figure->Data()->Height;
    // Each looks the way it hops: in towards the middle, then back out.
    o->GetTransform().SetLocalScale({-actor.side * s, s, 1});
    engine::Ref<GameObject> self(o);
    auto turnOut = [self, s, side = actor.side] {
        if (self) self->GetTransform().SetLocalScale({side * s, s, 1});
    };
    figure->StartAnimation = "Idle";
    figure->StartLoop = true;
    engine::Ref<engine::SkeletonGraphic> who(figure);
    auto play = [who](const char* name, bool loop) {
        return [who, name, loop] {
            if (who) who->SetAnimation(0, name, loop);
        };
    };
    const float inSeconds = kHopSeconds * kHopsIn * 2;
    // Everyone cheers until the last one has cheered its while.
    const float cheerEnds = kCastIn + 0.45f + inSeconds + kCheerSeconds;
    Tweens::NewSequence()
        ->AppendInterval(kCastIn + actor.late)
        ->Append(Tweens::LocalPath(o, Hops(offstage, actor.x, kHopsIn, 90), inSeconds)
                     ->SetEase(engine::Ease::Linear))
        ->AppendCallback(play("Happy", true))
        ->AppendInterval(cheerEnds - (kCastIn + actor.late + inSeconds))
        ->AppendCallback(play("Idle", true))
        ->AppendCallback(turnOut)
        ->Append(Tweens::LocalPath(o, Hops(actor.x, offstage, kHopsIn, 80), kOutSeconds)
                     ->SetEase(engine::Ease::Linear));
}

}  // namespace

void IntroFilm::Build(engine::Scene&) {
    kit::MakeCamera("Main Camera", 5.4f, {0.55f, 0.82f, 0.95f, 1});
    GameObject* canvas = kit::MakeCanvas("Film");
    kit::MakeImage(canvas, "Background", "pictures/menu/background.svg", {1920 * 1.34f, 1080 * 1.34f},
                   {0, 0});
    for (size_t i = 0; i < Cast().size(); ++i) MakeActor(canvas, Cast()[i], i);
}

}  // namespace scenes
