/*
 * Keeps handlers tied to owner components and offers a press to them from the highest order down
 * until one returns true. Entries whose owner is gone are dropped at the next Add or Press.
 */
#include "engine/input/back_key.h"

#include <algorithm>

#include "engine/core/component.h"

namespace engine {

void BackKey::Add(Component* owner, int order, std::function<bool()> handle) {
    std::erase_if(_entries, [](const Entry& e) { return !e.Owner; });
    _entries.push_back({owner, order, std::move(handle)});
}

bool BackKey::Press() {
    std::erase_if(_entries, [](const Entry& e) { return !e.Owner; });
    // Highest order first; among equals the one added last (drawn over the others).
    std::vector<Entry> order(_entries.rbegin(), _entries.rend());
    // Handlers run from this sorted copy, so one that calls Add cannot invalidate the loop.
    std::stable_sort(order.begin(), order.end(),
                     [](const Entry& a, const Entry& b) { return a.Order > b.Order; });
    for (const Entry& e : order) {
        Component* owner = e.Owner.Get();
        if (!owner || !owner->IsActiveAndEnabled()) continue;
        if (e.Handle()) return true;
    }
    return false;
}

}  // namespace engine
