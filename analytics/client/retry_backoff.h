#pragma once

#include <chrono>
#include <optional>

namespace Lumeno::DataPlatform::Core {

// How long the core waits before its next retry pass. The first failure after
// a success is retried at once (a lost packet should not cost half a second);
// from the second failure in a row on, each wait doubles from FirstDelay up to
// MaxDelay, stretched by up to half again at random so that many devices that
// lost the service together do not come back in step. A success starts over.
// A "Retry-After" from the service is honoured, within MaxDelay.
class RetryBackoff {
  public:
    using Duration = std::chrono::milliseconds;
    static constexpr Duration FirstDelay{500};
    static constexpr Duration MaxDelay{5 * 60 * 1000};

    // Records a failure; `jitter` in [0, 1] picks where in the stretch the
    // wait falls. Returns the wait before the next pass (zero: at once).
    Duration OnFailure(std::optional<int> retryAfterSeconds, double jitter);
    void OnSuccess() { _failures = 0; }
    int ConsecutiveFailures() const { return _failures; }

  private:
    int _failures = 0;
};

}  // namespace Lumeno::DataPlatform::Core
