/*
 * Projects an object's first usable collider to a screen point or box, and tells whether the
 * object has a collider at all. Both screen queries walk the components in order and go through
 * the root canvas if there is one, else the main camera. The first match settles the answer, even
 * when it is none.
 */
#include "engine/input/collider_queries.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"

namespace engine {

std::optional<Vec2> ColliderScreenCenter(const GameObject& object) {
    for (const auto& c : object.Components()) {
        auto* collider = dynamic_cast<const Collider2D*>(c.get());
        if (!collider || !collider->Enabled() || collider->LifeToken().expired()) continue;
        Vec3 centre = collider->WorldCenter();
        if (const Canvas* canvas = RootCanvasOf(object)) return canvas->WorldToScreen(centre);
        if (const Camera* cam = Camera::Main()) return cam->WorldToScreen(centre);
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<Rect> ColliderScreenBox(const GameObject& object) {
    for (const auto& c : object.Components()) {
        auto* collider = dynamic_cast<const Collider2D*>(c.get());
        if (!collider || !collider->Enabled() || collider->LifeToken().expired()) continue;
        const ColliderShape shape = collider->Shape();
        const Canvas* canvas = RootCanvasOf(object);
        const Camera* cam = canvas ? nullptr : Camera::Main();
        // Past this check one of the two is set, so toScreen never dereferences null.
        if (!canvas && !cam) return std::nullopt;
        auto toScreen = [&](Vec2 p) {
            return canvas ? canvas->WorldToScreen(Vec3(p, 0)) : cam->WorldToScreen(Vec3(p, 0));
        };
        std::vector<Vec2> corners;
        if (shape.Type == ColliderShape::Kind::Circle) {
            const Vec2 r{shape.Radius, shape.Radius};
            corners = {shape.Center - r, shape.Center + r};
        } else {
            // The half axes may be slanted, so all four corners count: centre (0,0), HalfX (2,1)
            // and HalfY (-1,2) give (-1,-3), (3,-1), (1,3), (-3,1), a span of -3 to 3 both ways.
            corners = {shape.Center - shape.HalfX - shape.HalfY, shape.Center + shape.HalfX - shape.HalfY,
                       shape.Center + shape.HalfX + shape.HalfY, shape.Center - shape.HalfX + shape.HalfY};
        }
        // Minimum and maximum are taken after projection, so an axis that flips on the way to the
        // screen still leaves lo below hi.
        Vec2 lo = toScreen(corners[0]), hi = lo;
        for (Vec2 p : corners) {
            const Vec2 s = toScreen(p);
            lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
            hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
        }
        return Rect::FromCorners(lo, hi);
    }
    return std::nullopt;
}

bool HasCollider(const GameObject& object) {
    return object.GetComponent<Collider2D>() != nullptr;
}

}  // namespace engine
