/*
 * Answers questions about an object's colliders without going through the registry, by looking at
 * its own components. The screen centre comes from the first enabled, living collider, projected
 * by the root canvas if there is one and by the main camera otherwise.
 */
#include "engine/input/collider_queries.h"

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
        // Later colliders on this object would lack a canvas and camera too.
        return std::nullopt;
    }
    return std::nullopt;
}

bool HasCollider(const GameObject& object) {
    return object.GetComponent<Collider2D>() != nullptr;
}

}  // namespace engine
