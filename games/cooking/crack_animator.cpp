/*
 * Starts a named animation once, without looping, on the figure's track 0; callers enable the
 * component first, or Play returns without a log entry.
 */
#include "games/cooking/crack_animator.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

void CrackAnimator::Play(const std::string& state) {
    if (!IsActiveAndEnabled()) return;
    engine::SkeletonAnimation* figure = Figure.Get();
    if (!figure || !figure->HasAnimation(state)) {
        engine::Log::Error("[CrackAnimator] " + GetGameObject()->Path() + " has no state " + state);
        return;
    }
    figure->SetAnimation(0, state, false);
}
