#pragma once

namespace Lumeno::DataPlatform::Core::Net {

// Outcome flags of one request; the sender sets exactly one of them.
enum class SendingResultStatus : int {
    None = 0,
    IsSuccess = 1,
    IsTimeout = 2,
    IsCancelled = 4,
    IsServerError = 8,
    IsNetworkError = 16,
    IsInternalLogicError = 32,
};

}  // namespace Lumeno::DataPlatform::Core::Net
