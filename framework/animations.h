#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class ParticleSystem;
}  // namespace engine

// The games' answers to a move: a hop for a right placement, a shake for a
// wrong one, speech bubbles and pouring. Each call starts its tweens and
// returns at once.
class Animations {
  public:
    // Up 2 units and back to where the object was when called, 0.25 s each way.
    static void TruePosition(engine::GameObject* model);
    // Five chained turns about the view axis: 45, -45, 25, -25, 1 degrees.
    static void FalsePosition(engine::GameObject* model);
    // Bubble b flies along its way points 4b+1..4b+3 and pops up.
    static void ShowBubble(engine::GameObject* bubble, const std::vector<engine::Vec3>& localPositions,
                           int parentNumber);
    // Bubble b flies back along 4b+2, 4b+3, 4b+1, 4b and shrinks away.
    static void HideBubble(engine::GameObject* bubble, const std::vector<engine::Vec3>& localPositions,
                           int parentNumber);
    // The carrier moves along `path`; each sprite tilts and pours its stream.
    static void Pour(engine::GameObject* modelForMove,
                     const std::vector<engine::SpriteRenderer*>& modelsForRotate,
                     const std::vector<engine::Vec3>& path,
                     const std::vector<engine::ParticleSystem*>* particleSystems);
};
