#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/render/rect.h"

namespace engine {

class GameObject;

// Where automation presses an object: the centre of its first enabled
// collider in screen pixels (through its canvas, or the main camera); none
// without such a collider or, for a world object, without a camera.
std::optional<Vec2> ColliderScreenCenter(const GameObject& object);
// The screen box (pixels, top left) around the object's first enabled
// collider, the same way; none as above.
std::optional<Rect> ColliderScreenBox(const GameObject& object);
// The object carries a collider, enabled or not.
bool HasCollider(const GameObject& object);

}  // namespace engine
