/*
 * Turns the count of failures in a row into a wait: with no Retry-After and jitter 0, failures 1,
 * 2, 3 and 4 give 0, 500, 1000 and 2000 ms.
 */
#include "analytics/client/retry_backoff.h"

#include <algorithm>
#include <cmath>

namespace Lumeno::DataPlatform::Core {

RetryBackoff::Duration RetryBackoff::OnFailure(std::optional<int> retryAfterSeconds, double jitter) {
    if (_failures < 1000) ++_failures;  // far past the cap; only keeps the count from growing for ever
    double ms = 0;
    if (_failures >= 2) {
        const double base = static_cast<double>(FirstDelay.count()) * std::pow(2.0, _failures - 2);
        ms = base * (1.0 + 0.5 * std::clamp(jitter, 0.0, 1.0));
    }
    // This applies to the first failure too: a Retry-After of 10 turns its zero wait into 10000
    // ms.
    if (retryAfterSeconds && *retryAfterSeconds > 0) ms = std::max(ms, *retryAfterSeconds * 1000.0);
    ms = std::min(ms, static_cast<double>(MaxDelay.count()));
    return Duration(static_cast<long long>(ms));
}

}  // namespace Lumeno::DataPlatform::Core
