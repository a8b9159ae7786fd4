/*
 * Keeps the list of active colliders without duplicates and tells one listener about removals.
 */
#include "engine/input/collider_registry.h"

#include <algorithm>

#include "engine/input/collider2d.h"

namespace engine {

void ColliderRegistry::Add(Collider2D* collider) {
    if (Contains(collider)) return;
    // A collider that returns gets a new, larger serial and goes last, keeping the list ascending.
    collider->_serial = _nextSerial++;
    _colliders.push_back(collider);
}

void ColliderRegistry::Remove(Collider2D* collider) {
    auto it = std::find(_colliders.begin(), _colliders.end(), collider);
    if (it == _colliders.end()) return;
    _colliders.erase(it);
    // The listener runs after the erase, so Contains is already false for this collider.
    if (_removed) _removed(*collider);
}

bool ColliderRegistry::Contains(const Collider2D* collider) const {
    return std::find(_colliders.begin(), _colliders.end(), collider) != _colliders.end();
}

}  // namespace engine
