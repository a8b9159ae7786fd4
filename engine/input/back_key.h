#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace engine {

class Component;

// The back key (Escape on a desktop): whatever is on top takes it. Panels,
// gates and windows each add what the key does to them, with the order they
// are drawn in; a press goes to the highest whose owner is active and enabled
// and whose handler takes it (returns true), and to nothing else.
class BackKey : public RuntimeService {
  public:
    // Lives as long as `owner`; `handle` returns false to leave the press to
    // those below (a panel that is closed, say).
    void Add(Component* owner, int order, std::function<bool()> handle);
    // True when someone took the press.
    bool Press();

  private:
    struct Entry {
        Ref<Component> Owner;
        int Order;
        std::function<bool()> Handle;
    };
    std::vector<Entry> _entries;
};

}  // namespace engine
