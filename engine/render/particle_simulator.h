#pragma once

#include <vector>

#include "engine/core/runtime.h"

namespace engine {

class ParticleSystem;

// Steps every active particle system once a frame, after the game's LateUpdate
// has put the emitters where they are this frame.
class ParticleSimulator : public RuntimeService {
  public:
    ParticleSimulator();
    ~ParticleSimulator() override;

    void Add(ParticleSystem* system);
    void Remove(ParticleSystem* system);
    void Step(float dt);

  private:
    Runtime* _runtime;
    std::vector<ParticleSystem*> _systems;
};

}  // namespace engine
