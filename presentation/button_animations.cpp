/*
 * Plays a tween animation on a level button, chosen by its game mode. Each animation first has
 * HasParts check the objects and positions it will index, then builds its sequences. In the
 * looping ones, one sequence ends with a callback made by Again, which calls the same method for
 * the next round. Nothing is stored here between rounds.
 */
#include "presentation/button_animations.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/tween/tweens.h"

using engine::GameObject;
using engine::Ref;
using engine::Tweens;

namespace {

// The step that starts the animation over again, unless the button is gone.
template <class Fn>
std::function<void()> Again(ButtonAnimations* self, LevelButtonParts* button, Fn fn) {
    // The callback runs after the tweens, when either side may have been destroyed. Holding Refs
    // instead of raw pointers lets it notice that and end the loop quietly.
    Ref<ButtonAnimations> owner(self);
    Ref<LevelButtonParts> target(button);
    return [owner, target, fn] {
        if (owner && target) (owner.Get()->*fn)(target.Get());
    };
}

engine::TweenHandle Fade(GameObject* part, float to, float duration) {
    return Tweens::Fade(part->GetComponent<engine::Image>(), to, duration);
}

}  // namespace

bool ButtonAnimations::HasParts(LevelButtonParts* button, size_t objects, size_t positions,
                                const char* animation) const {
    // Sizes are tested first, so the loop never reads past Objects. Each round passes through here
    // again, so a required part lost in between stops the animation with one error.
    bool ok = button->Objects.size() >= objects && button->Positions.size() >= positions;
    for (size_t i = 0; ok && i < objects; ++i) ok = button->Objects[i] != nullptr;
    if (!ok)
        engine::Log::Error(std::string("[ButtonAnimations] ") + animation + " lacks parts on " +
                           button->GetGameObject()->Path());
    return ok;
}

void ButtonAnimations::StartingAnimation(EGameMode mode, LevelButtonParts* button) {
    if (!button) return;
    switch (mode) {
        case EGameMode::Colors:
            PresentsAnimation(button);
            break;
        case EGameMode::Forms:
        case EGameMode::Food:
            FoodOneAnimation(button);
            break;
        case EGameMode::PlaceRoom:
            PartyAnimation(button);
            break;
        case EGameMode::Search:
            SearchAnimation(button);
            break;
        case EGameMode::Cooking:
            CookingAnimation(button);
            break;
        case EGameMode::Sorting:
            SortingFoodAnimation(button);
            break;
        case EGameMode::Sizes:
            SizesAnimation(button);
            break;
        case EGameMode::Memory:
            MemoryAnimation(button);
            break;
        default:
            break;
    }
}

void ButtonAnimations::CookingAnimation(LevelButtonParts* b) {
    // One object shuttles between two places, one second a round. It ends on Positions[0], where
    // the next round sets out, so the restart shows no jump.
    if (!HasParts(b, 1, 2, "CookingAnimation")) return;
    Tweens::NewSequence()
        ->Append(Tweens::LocalMove(b->Objects[0], b->Positions[1], 0.5f))
        ->Append(Tweens::LocalMove(b->Objects[0], b->Positions[0], 0.5f))
        ->AppendCallback(Again(this, b, &ButtonAnimations::CookingAnimation));
}

void ButtonAnimations::SearchAnimation(LevelButtonParts* b) {
    if (!HasParts(b, 1, 3, "SearchAnimation")) return;
    Tweens::NewSequence()
        ->Append(Tweens::LocalMove(b->Objects[0], b->Positions[1], 0.5f))
        ->Append(Tweens::LocalMove(b->Objects[0], b->Positions[2], 0.5f))
        ->Append(Tweens::LocalMove(b->Objects[0], b->Positions[0], 0.5f))
        ->AppendCallback(Again(this, b, &ButtonAnimations::SearchAnimation));
}

void ButtonAnimations::MemoryAnimation(LevelButtonParts* b) {
    // The pauses at both ends belong to the round: 0.7 + 0.5 + 0.7 + 0.5 makes 2.4 seconds before
    // it restarts.
    if (!HasParts(b, 1, 2, "MemoryAnimation")) return;
    Tweens::NewSequence()
        ->Append(Tweens::LocalMove(b->Objects[0], b->Positions[1], 0.7f))
        ->AppendInterval(0.5f)
        ->Append(Tweens::LocalMove(b->Objects[0], b->Positions[0], 0.7f))
        ->AppendInterval(0.5f)
        ->AppendCallback(Again(this, b, &ButtonAnimations::MemoryAnimation));
}

void ButtonAnimations::PartyAnimation(LevelButtonParts* b) {
    if (!HasParts(b, 1, 2, "PartyAnimation")) return;
    // Out and back once; then the room stays still.
    Tweens::NewSequence()
        ->Append(Tweens::LocalMove(b->Objects[0], b->Positions[1], 0.5f))
        ->AppendInterval(0.3f)
        ->Append(Tweens::LocalMove(b->Objects[0], b->Positions[0], 0.5f));
}

void ButtonAnimations::SizesAnimation(LevelButtonParts* b) {
    if (!HasParts(b, 3, 0, "SizesAnimation")) return;
    GameObject* o0 = b->Objects[0];
    GameObject* o1 = b->Objects[1];
    GameObject* o2 = b->Objects[2];
    // Join runs beside the step before it, so the first part fades back in while the third fades
    // out, between 1.0 and 1.5 seconds. The round takes 2.5 seconds and leaves all three parts
    // opaque for the next.
    Tweens::NewSequence()
        ->Append(Fade(o0, 0, 0.5f))
        ->Append(Fade(o1, 0, 0.5f))
        ->Append(Fade(o2, 0, 0.5f))
        ->Join(Fade(o0, 1, 0.5f))
        ->Append(Fade(o1, 1, 0.5f))
        ->Append(Fade(o2, 1, 0.5f))
        ->AppendCallback(Again(this, b, &ButtonAnimations::SizesAnimation));
}

void ButtonAnimations::PresentsAnimation(LevelButtonParts* b) {
    if (!HasParts(b, 2, 0, "PresentsAnimation")) return;
    auto chain = [](GameObject* part, std::initializer_list<float> angles) {
        auto seq = Tweens::NewSequence();
        for (float a : angles) seq->Append(Tweens::LocalRotateZ(part, a, 0.3f));
        return seq;
    };
    // Five swings of 0.3 seconds and the pause make 1.8 seconds. The mirrored chain below takes
    // 1.5, so it is over before the restart turns the same object again.
    chain(b->Objects[0], {30, -30, 30, -15, 0})
        ->AppendInterval(0.3f)
        ->AppendCallback(Again(this, b, &ButtonAnimations::PresentsAnimation));
    chain(b->Objects[1], {-30, 30, -30, 15, 0});
}

void ButtonAnimations::FoodOneAnimation(LevelButtonParts* b) {
    if (!HasParts(b, 4, 0, "FoodOneAnimation")) return;
    for (int i = 1; i <= 3; ++i)
        Tweens::NewSequence()
            ->Append(Tweens::LocalRotateZ(b->Objects[i], 123, 1.0f))
            ->AppendInterval(0.5f)
            ->Append(Tweens::LocalRotateZ(b->Objects[i], 236, 1.0f))
            ->AppendInterval(0.5f)
            ->Append(Tweens::LocalRotateZ(b->Objects[i], 360, 1.0f));
    // The first part turns against the other three and waits another half second at the end. That
    // makes 4.5 seconds against their 4, so their turns have finished when this sequence starts
    // the next round.
    Tweens::NewSequence()
        ->Append(Tweens::LocalRotateZ(b->Objects[0], -123, 1.0f))
        ->AppendInterval(0.5f)
        ->Append(Tweens::LocalRotateZ(b->Objects[0], -236, 1.0f))
        ->AppendInterval(0.5f)
        ->Append(Tweens::LocalRotateZ(b->Objects[0], -360, 1.0f))
        ->AppendInterval(0.5f)
        ->AppendCallback(Again(this, b, &ButtonAnimations::FoodOneAnimation));
}

void ButtonAnimations::SortingFoodAnimation(LevelButtonParts* b) {
    if (!HasParts(b, 2, 4, "SortingFoodAnimation")) return;
    GameObject* o0 = b->Objects[0];
    GameObject* o1 = b->Objects[1];
    // Positions 0 and 1 are where the two objects come to rest, 2 and 3 where they move out to.
    // Move and turn are separate sequences with equal timing, so each object tilts as it travels.
    Tweens::NewSequence()
        ->Append(Tweens::LocalMove(o0, b->Positions[2], 0.5f))
        ->AppendInterval(0.3f)
        ->Append(Tweens::LocalMove(o0, b->Positions[0], 0.5f));
    Tweens::NewSequence()
        ->Append(Tweens::RotateZ(o0, -45, 0.5f))
        ->AppendInterval(0.3f)
        ->Append(Tweens::LocalRotateZ(o0, 0, 0.5f));
    Tweens::NewSequence()
        ->Append(Tweens::LocalMove(o1, b->Positions[3], 0.5f))
        ->AppendInterval(0.3f)
        ->Append(Tweens::LocalMove(o1, b->Positions[1], 0.5f));
    // Only this sequence carries the extra pause and the restart; at 1.6 seconds it outlasts the
    // other three, which end at 1.3.
    Tweens::NewSequence()
        ->Append(Tweens::LocalRotateZ(o1, 60, 0.5f))
        ->AppendInterval(0.3f)
        ->Append(Tweens::LocalRotateZ(o1, 0, 0.5f))
        ->AppendInterval(0.3f)
        ->AppendCallback(Again(this, b, &ButtonAnimations::SortingFoodAnimation));
}
