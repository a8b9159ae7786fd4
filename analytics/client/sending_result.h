#pragma once

#include <optional>
#include <string>

#include "analytics/client/sending_result_status.h"

namespace Lumeno::DataPlatform::Core::Net {

// What became of one request to the collection service.
struct SendingResult {
    std::optional<int> StatusCode;
    std::optional<std::string> Error;  // empty on success
    SendingResultStatus resultStatus = SendingResultStatus::None;
    // A "Retry-After" in seconds, when the response carried one.
    std::optional<int> RetryAfterSeconds;

    SendingResult() = default;
    // A success with the received status.
    explicit SendingResult(int statusCode)
        : StatusCode(statusCode), resultStatus(SendingResultStatus::IsSuccess) {}
    SendingResult(std::optional<int> statusCode, std::string error, SendingResultStatus status)
        : StatusCode(statusCode), Error(std::move(error)), resultStatus(status) {}

    bool IsNone() const { return resultStatus == SendingResultStatus::None; }
    bool IsSuccess() const { return Has(SendingResultStatus::IsSuccess); }
    bool IsTimeout() const { return Has(SendingResultStatus::IsTimeout); }
    bool IsCancelled() const { return Has(SendingResultStatus::IsCancelled); }
    bool IsServerError() const { return Has(SendingResultStatus::IsServerError); }
    bool IsNetworkError() const { return Has(SendingResultStatus::IsNetworkError); }
    bool IsInternalLogicError() const { return Has(SendingResultStatus::IsInternalLogicError); }
    // The error text, or "" when there is none.
    const std::string& ErrorText() const {
        static const std::string none;
        return Error ? *Error : none;
    }

  private:
    bool Has(SendingResultStatus bit) const {
        return (static_cast<int>(resultStatus) & static_cast<int>(bit)) != 0;
    }
};

}  // namespace Lumeno::DataPlatform::Core::Net
