/*
 * Looks up the skeleton on its own object at each call and loops the idle on it; without one,
 * PlayIdle does nothing.
 */
#include "games/search/asking_character.h"

#include "engine/core/game_object.h"
#include "engine/render/skeleton/skeleton_animation.h"

engine::SkeletonAnimation* AskingCharacter::Animation() const {
    return GetGameObject()->GetComponent<engine::SkeletonAnimation>();
}

void AskingCharacter::PlayIdle() {
    if (engine::SkeletonAnimation* figure = Animation()) figure->SetAnimation(0, kIdleAnimation, true);
}
