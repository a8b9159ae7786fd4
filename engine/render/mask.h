#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/rect.h"

namespace engine {

class Canvas;

// Clips what its children draw to a rectangle of Size centred on the object, in
// the units of where it stands (canvas units below a canvas, else world units).
// The object's own drawables are not clipped by it. Masks inside masks clip to
// the common part. Pointer hits outside the rectangle do not reach the
// children either.
class Mask : public CloneableComponent<Mask> {
  public:
    Vec2 Size{100, 100};

    // The rectangle as an axis-aligned box in transform space (a turned mask
    // clips to the box around it).
    Rect TransformSpaceBounds() const;
    // The same on the screen through the canvas the mask stands on.
    Rect ScreenBounds(const Canvas& canvas) const;
    // The point (transform space) is inside the clip rectangle.
    bool Contains(Vec3 point) const;
};

}  // namespace engine
