#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

class Collider2D;
class GameObject;

// What a screen point lands on.
struct PointerHit {
    GameObject* Object = nullptr;
    Collider2D* Collider = nullptr;
    Vec3 World;  // the point in the object's transform space
};

// The topmost object under a screen pixel. UI first: canvases from the highest
// SortingOrder down, in each the object drawn last first; then the world through
// the main camera, nearest to the viewer first (smallest z), at equal depth the
// higher drawable sorting order, then the one later in the hierarchy. Only
// enabled, non-trigger colliders on active objects count, and a point that a
// mask clips away reaches nothing below that mask.
std::optional<PointerHit> HitTestScreen(Vec2 px);

// The point as the given object sees it: canvas transform space for UI, world
// through the main camera otherwise (z = 0).
Vec3 ScreenToObjectSpace(const GameObject& object, Vec2 px);

}  // namespace engine
