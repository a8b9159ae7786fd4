/*
 * Runs a particle effect: Play resets the run and emits the burst, then each Simulate call adds
 * the stream, moves the particles and removes the expired ones. OnEnable and OnDisable register
 * the system with the simulator that drives those steps. CollectDraw works out size and colour
 * from each particle's age and leaves the run unchanged. Particles keep their own positions, so
 * moving the emitter does not drag along those already born.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/render/draw_context.h"
#include "engine/render/draw_info.h"
#include "engine/render/particle_simulator.h"

namespace engine {

namespace {

Color LerpColor(const Color& a, const Color& b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

float RangeOf(float a, float b) {
    // Limits given in reverse are swapped, so a Min field set above its Max still works.
    return a < b ? Random::Range(a, b) : Random::Range(b, a);
}

}  // namespace

void ParticleSystem::Play() {
    _run.Particles.clear();
    // A negative MaxParticles counts as zero; cast directly to size_t it would become a huge
    // number.
    _run.Particles.reserve(static_cast<size_t>(std::max(0, MaxParticles)));
    _run.Time = 0;
    _run.Debt = 0;
    _run.Playing = true;
    _run.EverPlayed = true;
    if (Emitting) Emit(BurstCount);
}

void ParticleSystem::Stop() {
    _run.Playing = false;
}

void ParticleSystem::Clear() {
    _run.Particles.clear();
}

void ParticleSystem::SetEmission(bool on) {
    Emitting = on;
    // Turning a resting system on starts it; a playing one just resumes its stream.
    if (on && !_run.Playing) Play();
}

void ParticleSystem::Emit(int count) {
    const Transform& t = GetTransform();
    Vec3 origin = t.Position();
    Vec3 lossy = t.LossyScale();
    // The mean of the absolute axis scales, so mirroring never makes it negative: (-2, 1) gives
    // 1.5.
    float scale = (std::abs(lossy.x) + std::abs(lossy.y)) * 0.5f;
    float turn = t.EulerZ();
    // With 95 alive out of 100, a burst of 10 adds only 5. If MaxParticles was lowered below the
    // live count, room is negative and the loop does not run.
    int room = std::max(0, MaxParticles) - ParticleCount();
    for (int i = 0; i < std::min(count, room); ++i) {
        Particle p;
        // The cone is centred on Direction: 90 with a Spread of 60 gives 60 to 120 degrees before
        // the object's turn is added.
        float angle = (Direction + turn + RangeOf(-0.5f, 0.5f) * Spread) * kDeg2Rad;
        float speed = RangeOf(SpeedMin, SpeedMax) * scale;
        p.Velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.Position = origin.XY();
        if (EmitRadius > 0) {
            float a = RangeOf(0, 2 * kPi);
            // The square root spreads the starting points evenly over the disc; a plain random
            // radius would crowd the centre.
            float r = EmitRadius * scale * std::sqrt(Random::Value());
            p.Position = p.Position + Vec2{std::cos(a) * r, std::sin(a) * r};
        }
        // Kept above zero because CollectDraw divides by it.
        p.Lifetime = std::max(RangeOf(LifetimeMin, LifetimeMax), 1e-4f);
        p.Scale = scale;
        _run.Particles.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    if (_run.Playing) {
        _run.Time += dt;
        bool streaming = Loop || _run.Time <= Duration + 1e-6f;
        if (streaming && Emitting && RatePerSecond > 0) {
            // Carries the fraction over to later steps: 25 per second with a dt of 0.1 owes 2.5,
            // emits 2 and keeps 0.5, so the next step emits 3.
            _run.Debt += RatePerSecond * dt;
            int n = static_cast<int>(_run.Debt);
            _run.Debt -= static_cast<float>(n);
            Emit(n);
        }
        if (!Loop && _run.Time >= Duration) _run.Playing = false;
    }
    Advance(dt);
    // Comes after Advance, so the step that removes the last particle can also destroy the object.
    DestroyIfDone();
}

void ParticleSystem::Advance(float dt) {
    // Particles born this step move with it too, so none sits a frame at the nozzle.
    for (Particle& p : _run.Particles) {
        p.Age += dt;
        // Velocity changes before position, so this step's gravity already affects this step's
        // movement.
        p.Velocity = p.Velocity + Gravity * (p.Scale * dt);
        p.Position = p.Position + p.Velocity * dt;
    }
    std::erase_if(_run.Particles, [](const Particle& p) { return p.Age >= p.Lifetime; });
}

void ParticleSystem::DestroyIfDone() {
    // The template stays in the scene to be copied again; only copies clean up.
    if (!DestroyWhenDone || !_copy.Value || !_run.EverPlayed || IsAlive() || _run.DestroyRequested) return;
    _run.DestroyRequested = true;
    GameObject::Destroy(GetGameObject());
}

void ParticleSystem::CollectDraw(DrawContext& context) {
    if (Sprite.empty() || _run.Particles.empty()) return;
    float z = GetTransform().Position().z;
    DrawItem item;
    item.Kind = DrawKind::Sprite;
    item.Picture = Sprite;
    item.PreserveAspect = true;
    DrawPlacement at;
    at.SortingOrder = SortingOrder;
    at.Layer = Layer;
    for (const Particle& p : _run.Particles) {
        float t = Clamp01(p.Age / p.Lifetime);
        float size = Lerp(StartSize, EndSize, t) * p.Scale;
        item.Size = {size, size};
        item.Tint = LerpColor(StartColor, EndColor, t);
        item.Tint.a *= _alpha;
        at.Position = Vec3(p.Position, z);
        context.Add(item, at);
    }
}

void ParticleSystem::Describe(DrawInfo& info) const {
    if (info.sprite.empty()) info.sprite = Sprite;
}

void ParticleSystem::OnEnable() {
    Runtime::Current().Service<ParticleSimulator>().Add(this);
    // With PlayOnAwake each enable restarts the effect and drops its old particles; a copy without
    // it starts by itself only if it has never played.
    if (PlayOnAwake || (_copy.Value && !_run.EverPlayed)) Play();
}

void ParticleSystem::OnDisable() {
    Runtime::Current().Service<ParticleSimulator>().Remove(this);
}

}  // namespace engine
