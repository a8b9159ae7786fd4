#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analytics/client/sending_result.h"

namespace Lumeno::DataPlatform::Core::Net {

// The browser's own HTTP (emscripten's fetch) in place of libcurl, with the
// same face as CurlMultiClient so that HttpEventSender is one class on every
// platform. The browser runs the requests; their outcomes arrive on the main
// thread, from the browser's event loop, never inside Start.
class FetchClient {
  public:
    struct Request {
        std::string url;
        std::string body;
        // Called once on the main thread with the outcome.
        std::function<void(SendingResult)> onDone;
    };

    // `secrets` (the address, the key...) are blanked out of every error text.
    FetchClient(std::chrono::milliseconds headersTimeout, std::vector<std::string> secrets);
    ~FetchClient();
    FetchClient(const FetchClient&) = delete;
    FetchClient& operator=(const FetchClient&) = delete;

    // Main thread only; returns at once.
    void Start(Request request);
    // Ends every request still in flight as cancelled.
    void Dispose();

    // What a finished request means; separate so that it reads as a table.
    // `status` is the HTTP status (0 when no response came, 65535 when the
    // request was closed in flight), `elapsed` how long it ran.
    static SendingResult ResultOf(int status, std::chrono::milliseconds elapsed,
                                  std::chrono::milliseconds timeout, const std::string& statusText);

  private:
    struct Transfer;
    static void OnFinished(void* fetch);
    std::string Redact(std::string text) const;

    const std::chrono::milliseconds _headersTimeout;
    const std::vector<std::string> _secrets;
    std::vector<std::unique_ptr<Transfer>> _transfers;
    bool _disposed = false;
};

}  // namespace Lumeno::DataPlatform::Core::Net
