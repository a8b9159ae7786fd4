#pragma once

#include "engine/input/collider2d.h"

namespace engine {

// Stays round under uneven scale: the radius follows the larger axis.
class CircleCollider2D : public CloneableComponent<CircleCollider2D, Collider2D> {
  public:
    float Radius = 0.5f;

    ColliderShape Shape() const override;
};

}  // namespace engine
