#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/drawable.h"
#include "engine/render/particle.h"
#include "engine/tween/alpha_target.h"

namespace engine {

// A small particle effect: a burst when it starts playing and/or a steady
// stream, particles flying out in a cone, falling with gravity, changing colour
// and size over their life. Random draws come from engine::Random, so a seeded
// run repeats exactly. A copy made from a template (GameObject::Instantiate)
// plays where it was put as soon as it is active; the template itself plays
// only with PlayOnAwake.
class ParticleSystem : public CloneableComponent<ParticleSystem>, public IDrawable, public IAlphaTarget {
  public:
    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem&) = default;
    ParticleSystem& operator=(const ParticleSystem&) = delete;

    // Emission.
    int BurstCount = 10;      // at the start of each play
    float RatePerSecond = 0;  // steady stream while emitting
    float Duration = 1;       // seconds of stream per play (unless Loop)
    bool Loop = false;
    bool Emitting = true;          // new particles at all (burst and stream)
    bool PlayOnAwake = true;       // play whenever the object becomes active
    bool DestroyWhenDone = false;  // copies only: the object goes when nothing is left
    int MaxParticles = 100;
    float EmitRadius = 0;  // particles start within this distance of the object

    // Each particle.
    float LifetimeMin = 1, LifetimeMax = 1;
    float SpeedMin = 1, SpeedMax = 2;
    float Direction = 90;  // degrees from +x, counter-clockwise, turned with the object
    float Spread = 360;    // width of the cone, degrees
    Vec2 Gravity{0, 0};    // units per second squared
    Color StartColor;
    Color EndColor{1, 1, 1, 0};
    float StartSize = 0.3f, EndSize = 0.1f;

    // Drawing.
    std::string Sprite = "pictures/ui/particle_star.svg";
    int SortingOrder = 0;
    int Layer = 0;

    void Play();
    // No new particles; the live ones finish their lives.
    void Stop();
    void Clear();
    void SetEmission(bool on);
    bool IsPlaying() const { return _run.Playing; }
    // Playing or with particles still alive.
    bool IsAlive() const { return _run.Playing || !_run.Particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_run.Particles.size()); }
    const std::vector<Particle>& Particles() const { return _run.Particles; }
    bool IsCopy() const { return _copy.Value; }

    // One step of dt seconds (the simulator's frame hook calls it).
    void Simulate(float dt);

    void CollectDraw(DrawContext& context) override;
    int DrawOrder() const override { return SortingOrder; }
    void Describe(DrawInfo& info) const override;
    float Alpha() const override { return _alpha; }
    void SetAlpha(float alpha) override { _alpha = alpha; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    // What a play has done so far; a copy starts with none of it.
    struct RunState {
        RunState() = default;
        RunState(const RunState&) {}
        RunState& operator=(const RunState&) = delete;
        std::vector<Particle> Particles;
        float Time = 0;
        float Debt = 0;  // stream particles owed but not yet emitted
        bool Playing = false;
        bool EverPlayed = false;
        bool DestroyRequested = false;
    };

    // False in the original, true in every copy made from it.
    struct CopyMark {
        CopyMark() = default;
        CopyMark(const CopyMark&) : Value(true) {}
        CopyMark& operator=(const CopyMark&) = delete;
        bool Value = false;
    };

    void Emit(int count);
    void Advance(float dt);
    void DestroyIfDone();

    RunState _run;
    float _alpha = 1;
    CopyMark _copy;
};

}  // namespace engine
