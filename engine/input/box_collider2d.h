/*
 * Rectangular collider centred on Offset, with Size as full width and height.
 */
#pragma once

#include "engine/input/collider2d.h"

namespace engine {

class BoxCollider2D : public CloneableComponent<BoxCollider2D, Collider2D> {
  public:
    Vec2 Size{1, 1};

    ColliderShape Shape() const override;
};

}  // namespace engine
