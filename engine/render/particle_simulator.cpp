/*
 * Keeps a list of particle systems and steps them from a frame hook registered under this object's
 * address, the key the destructor uses to remove it.
 */
#include "engine/render/particle_simulator.h"

#include <algorithm>

#include "engine/render/particle_system.h"

namespace engine {

ParticleSimulator::ParticleSimulator() : _runtime(&Runtime::Current()) {
    _runtime->AddFrameHook(FramePhase::AfterLateUpdate, this, [this](float dt) { Step(dt); });
}

ParticleSimulator::~ParticleSimulator() {
    _runtime->RemoveFrameHooks(this);
}

void ParticleSimulator::Add(ParticleSystem* system) {
    // A system listed twice would be stepped twice a frame.
    if (std::find(_systems.begin(), _systems.end(), system) == _systems.end()) _systems.push_back(system);
}

void ParticleSimulator::Remove(ParticleSystem* system) {
    std::erase(_systems, system);
}

void ParticleSimulator::Step(float dt) {
    // Indexing stays valid if a step adds a system and the vector reallocates.
    for (size_t i = 0; i < _systems.size(); ++i) _systems[i]->Simulate(dt);
}

}  // namespace engine
