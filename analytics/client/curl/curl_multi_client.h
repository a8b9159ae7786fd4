#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "analytics/client/http_client.h"
#include "analytics/client/sending_result.h"

namespace Lumeno::DataPlatform::Core::Net {

// One libcurl multi handle driven by one worker thread: every request shares
// its connection cache, and any number may be in flight at once. A request
// waits at most `headersTimeout` for the headers of its final response (after
// redirects); once they are in, the transfer is ended without reading the body
// and only the status counts. Built into the HTTP module (http_module.h).
class CurlMultiClient : public IHttpClient {
  public:
    // `secrets` (the address, the key...) are blanked out of every error text.
    // libcurl's own detail text is never used: it names the host and port.
    CurlMultiClient(std::chrono::milliseconds headersTimeout, std::vector<std::string> secrets);
    ~CurlMultiClient() override;
    CurlMultiClient(const CurlMultiClient&) = delete;
    CurlMultiClient& operator=(const CurlMultiClient&) = delete;

    void Start(Request request) override;
    void Dispose() override;

    // The pieces of `url` as libcurl's URL parser reads it: the whole address,
    // user, password, host (with and without IPv6 brackets), port, path,
    // query and fragment, each as written; the ones the address lacks are left
    // out. Used as secrets above.
    static std::vector<std::string> AddressParts(const std::string& url);

  private:
    struct Transfer;

    void Loop();
    void AddPending();
    void FinishReady();
    void Finish(Transfer& t, SendingResult result);
    SendingResult ResultOf(Transfer& t, int curlCode) const;
    int PollTimeoutMs() const;
    std::string Redact(std::string text) const;

    const std::chrono::milliseconds _headersTimeout;
    const std::vector<std::string> _secrets;
    void* _multi = nullptr;  // CURLM*
    std::thread _worker;
    std::mutex _mutex;
    std::vector<Request> _pending;                      // guarded by _mutex
    bool _stopping = false;                             // guarded by _mutex
    std::vector<std::unique_ptr<Transfer>> _transfers;  // worker only
};

}  // namespace Lumeno::DataPlatform::Core::Net
