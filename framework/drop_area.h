#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/rect.h"

namespace engine {
class GameObject;
}

// Where a drop counts for one target of a drag game, as the child sees the
// target: the box around the basket, the bowl, the silhouette or the hole,
// not only a few pixels round the point where a piece lands. On the target's
// object; a drag controller takes a piece let go anywhere inside it.
class DropArea : public engine::Component {
  public:
    // World units, with its middle at Offset from the object's position; the
    // box keeps to the world's axes when the object turns.
    engine::Vec2 Size;
    engine::Vec2 Offset;
    // What the child sees as the target (the basket's rim, the bowl, the
    // silhouette, the guest); none when it is painted in the scene's picture.
    engine::Ref<engine::GameObject> Picture;

    engine::Rect WorldBox() const;
    bool Contains(engine::Vec3 world) const;

    // The box around both: what a builder gives when a target's picture and
    // the tolerance around its landing point each must count.
    static engine::Rect Around(const engine::Rect& a, const engine::Rect& b);
    // A box of `size` with its middle at `centre`.
    static engine::Rect Centred(engine::Vec2 centre, engine::Vec2 size);
    // Sets Size and Offset so that WorldBox() is `box` (world units).
    void Cover(const engine::Rect& box);
};
