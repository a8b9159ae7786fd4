#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/e_sound_name.h"
#include "framework/movement_model.h"
#include "games/cooking/crack_animator.h"

class CookingController;
namespace engine {
class SpriteRenderer;
class ParticleSystem;
}  // namespace engine

// An ingredient. Most hop into the bowl; eggs crack over it; pourable ones are
// carried along a path while their pieces tip and pour a stream.
class CookingModel : public MovementModel<CookingController, CookingModel> {
  public:
    // Something special happens on a right drop (a crack or a pour) instead of the hop.
    bool NeedPour = false;
    // With NeedPour: the ingredient cracks.
    bool isEgg = false;
    // An egg's crack animations, disabled until used.
    std::vector<engine::Ref<CrackAnimator>> Animator;
    // Way points of the pour, local to the slot the ingredient lands in.
    std::vector<engine::Vec3> path;
    // The pieces that tip, pour and fade.
    std::vector<engine::SpriteRenderer*> allSprites;
    // One stream per piece, in the same order; not emitting at rest.
    std::vector<engine::ParticleSystem*> ParticleSystems;
    // The ingredient's own sound; Color stands for none.
    ESoundName CustomSetSoundForObject = ESoundName::Color;
};
