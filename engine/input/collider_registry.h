#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/runtime.h"

namespace engine {

class Collider2D;

// The colliders that are enabled on active objects, in the order they became
// so (ascending Serial).
class ColliderRegistry : public RuntimeService {
  public:
    void Add(Collider2D* collider);
    void Remove(Collider2D* collider);
    const std::vector<Collider2D*>& Colliders() const { return _colliders; }
    bool Contains(const Collider2D* collider) const;
    // Told synchronously when a collider leaves (disabled, deactivated or
    // destroyed), while it is still alive.
    void SetRemovedListener(std::function<void(Collider2D&)> listener) { _removed = std::move(listener); }

  private:
    std::vector<Collider2D*> _colliders;
    std::function<void(Collider2D&)> _removed;
    uint64_t _nextSerial = 1;
};

}  // namespace engine
