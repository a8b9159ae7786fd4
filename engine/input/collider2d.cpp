#include "engine/input/collider2d.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/collider_registry.h"
#include "engine/input/pointer_router.h"

namespace engine {

Vec3 Collider2D::WorldCenter() const {
    return GetTransform().TransformPoint(Vec3(Offset, 0));
}

void Collider2D::OnEnable() {
    Runtime& rt = Runtime::Current();
    // The router steps the triggers, so it must exist once any collider does.
    rt.Service<PointerRouter>();
    rt.Service<ColliderRegistry>().Add(this);
}

void Collider2D::OnDisable() {
    Runtime::Current().Service<ColliderRegistry>().Remove(this);
}

}  // namespace engine
