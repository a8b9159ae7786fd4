#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A multicast callback list. Listeners are keyed by their owner so that a
// component can take back what it added; adding twice means being called twice,
// and Remove takes back the most recent addition of that owner.
template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    void Add(const void* owner, Handler handler) { _listeners.push_back({owner, std::move(handler)}); }

    void Remove(const void* owner) {
        for (auto it = _listeners.rbegin(); it != _listeners.rend(); ++it) {
            if (it->owner == owner) {
                _listeners.erase(std::next(it).base());
                return;
            }
        }
    }

    void RemoveAll(const void* owner) {
        std::erase_if(_listeners, [owner](const Listener& l) { return l.owner == owner; });
    }

    bool HasListeners() const { return !_listeners.empty(); }
    int ListenerCount() const { return static_cast<int>(_listeners.size()); }
    void Clear() { _listeners.clear(); }

    // Calls every listener present when the raise began; listeners may add or
    // remove others meanwhile.
    void Invoke(Args... args) const {
        auto snapshot = _listeners;
        for (auto& l : snapshot) l.handler(args...);
    }

    // Senders raise only when someone listens.
    void Raise(Args... args) const {
        if (HasListeners()) Invoke(args...);
    }

  private:
    struct Listener {
        const void* owner;
        Handler handler;
    };
    std::vector<Listener> _listeners;
};

}  // namespace engine
