#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work finished on other threads comes back to the main thread through here;
// the frame loop runs it once per frame.
class MainThreadDispatcher {
  public:
    void Post(std::function<void()> work);
    // Runs everything posted so far (and what that posts, on the next call).
    // Returns the number of items run.
    int Drain();
    bool Empty() const;

  private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _queue;
};

}  // namespace engine
