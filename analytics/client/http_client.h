#pragma once

#include <functional>
#include <string>

#include "analytics/client/sending_result.h"

namespace Lumeno::DataPlatform::Core::Net {

// What HttpEventSender needs of an HTTP client: posting a body and hearing
// back once. The desktop's client (libcurl) lives in the HTTP module
// (http_module.h), so that a run without analytics never loads libcurl.
class IHttpClient {
  public:
    struct Request {
        std::string url;
        std::string body;
        // Called once, on the client's worker thread, with the outcome.
        std::function<void(SendingResult)> onDone;
    };

    virtual ~IHttpClient() = default;
    // Thread-safe; returns at once.
    virtual void Start(Request request) = 0;
    // Ends every request still in flight as cancelled and joins the worker.
    virtual void Dispose() = 0;
};

}  // namespace Lumeno::DataPlatform::Core::Net
