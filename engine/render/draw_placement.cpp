/*
 * Copies an object's world position, z turn and lossy scale into a placement; SortingOrder and
 * Layer keep their defaults.
 */
#include "engine/render/draw_placement.h"

#include "engine/core/transform.h"

namespace engine {

DrawPlacement DrawPlacement::Of(const Transform& transform) {
    DrawPlacement p;
    p.Position = transform.Position();
    p.Rotation = transform.EulerZ();
    p.Scale = transform.LossyScale().XY();
    return p;
}

}  // namespace engine
