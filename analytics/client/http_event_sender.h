#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#ifdef POLYANKA_WEB
#include "analytics/client/web/fetch_client.h"
#else
#include "analytics/client/http_client.h"
#endif
#include "analytics/client/i_event_sender.h"

namespace engine {
class MainThreadDispatcher;
}

namespace Lumeno::DataPlatform::Core::Net {

// Posts events to the collection service over HTTP(S) with libcurl (in a
// browser with its fetch). One client serves every request; the outcome of
// each comes back to the main thread as a SendingResult, never as an
// exception. The address holds the API key, so neither is ever written to the
// log. On the desktop libcurl sits in the HTTP module, loaded by
// Initialization; without it every send fails as a network error (the core
// keeps the events for a later run) and the reason is logged once.
class HttpEventSender : public IEventSender {
  public:
    static constexpr const char* ApiKeyParam = "API_KEY";
    static constexpr int TimeoutMs = 5000;

    // `headersTimeout`: how long a request may wait for its response's headers
    // before it ends as a timeout. The game keeps the default; tests that wait
    // it out pass a shorter one.
    explicit HttpEventSender(std::chrono::milliseconds headersTimeout = std::chrono::milliseconds(TimeoutMs))
        : _headersTimeout(headersTimeout) {}
    ~HttpEventSender() override;
    HttpEventSender(const HttpEventSender&) = delete;
    HttpEventSender& operator=(const HttpEventSender&) = delete;

    // Throws std::invalid_argument when the template lacks "API_KEY".
    void Initialization(const std::string& apiKey, const std::string& host) override;
    // Call on the main thread of the current engine runtime: the results are
    // handed back through its dispatcher.
    SendOperation Send(const std::string& eventData) override;
    SendOperation Send(const std::vector<std::string>& eventDatas) override;
    SendOperation Send(const std::vector<std::string>& eventDatas, std::function<void()> onAccepted) override;
    // Ends the requests in flight (as cancelled) and joins the HTTP worker.
    void Dispose();

    static std::string RequestBody(const std::vector<std::string>& eventDatas);
    // The template with every "{API_KEY}" replaced by the key.
    static std::string HostFor(const std::string& hostTemplate, const std::string& apiKey);
    std::chrono::milliseconds HeadersTimeout() const { return _headersTimeout; }

  private:
    SendOperation Post(std::string body, std::function<void()> onAccepted = {});

    const std::chrono::milliseconds _headersTimeout;
    std::string _apiKey;
    std::string _host;
#ifdef POLYANKA_WEB
    using HttpClient = FetchClient;
#else
    using HttpClient = IHttpClient;
#endif
    std::unique_ptr<HttpClient> _httpClient;
    // Why there is no client after Initialization; empty when there is one.
    std::string _unavailable;
};

}  // namespace Lumeno::DataPlatform::Core::Net
