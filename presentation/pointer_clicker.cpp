#include "presentation/pointer_clicker.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/particle_system.h"

void PointerClicker::OnPointerDown(const engine::PointerEvent& e) {
    if (_isMenu) {
        if (!_particleObject || !_parent) return;
        // The press point in the units of the canvas the effect goes on.
        const engine::Canvas* canvas = engine::RootCanvasOf(*_parent);
        engine::Vec3 at = canvas ? canvas->ScreenToWorld(e.screen) : engine::Vec3{e.screen.x, e.screen.y, 0};
        // The template may be kept switched off; its copies play.
        engine::GameObject::Instantiate(*_particleObject, {at.x, at.y, 0}, {}, _parent.Get())
            ->SetActive(true);
        return;
    }
    if (!_particle || !_cameraForParticle) return;
    engine::Vec3 world = _cameraForParticle->ScreenToWorld(e.screen);
    // A copy plays where it is put as soon as it is active.
    engine::GameObject::Instantiate(*_particle->GetGameObject(), {world.x, world.y, kWorldZ}, {})
        ->SetActive(true);
}
