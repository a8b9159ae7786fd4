/*
 * Posts JSON bodies through the browser's fetch and turns each outcome into a SendingResult. Start
 * lists a Transfer in _transfers and hands its address to emscripten; success and error both lead
 * to OnFinished, which gets the transfer back from userData, classifies the status, redacts the
 * error and calls onDone. Dispose closes what is left, and those requests come back through
 * OnFinished as well. An entry must stay listed until its request has ended, because emscripten
 * reads the body from it.
 */
#include "analytics/client/web/fetch_client.h"

#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>

namespace Lumeno::DataPlatform::Core::Net {

namespace {
// emscripten_fetch_close reports a request it ends in flight with this status.
constexpr int ClosedInFlight = 65535;
}  // namespace

// Held by unique_ptr, so the address given out as userData stays valid when the vector grows.
struct FetchClient::Transfer {
    FetchClient* owner = nullptr;
    Request request;
    emscripten_fetch_t* fetch = nullptr;
    std::chrono::steady_clock::time_point started;
};

FetchClient::FetchClient(std::chrono::milliseconds headersTimeout, std::vector<std::string> secrets)
    : _headersTimeout(headersTimeout), _secrets(std::move(secrets)) {}

FetchClient::~FetchClient() {
    Dispose();
}

void FetchClient::Start(Request request) {
    // After Dispose nothing is sent: the callback, if set, runs inside this call with a cancelled
    // result.
    if (_disposed) {
        if (request.onDone)
            request.onDone(SendingResult(std::nullopt, "Operation cancelled from user code.",
                                         SendingResultStatus::IsCancelled));
        return;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->owner = this;
    transfer->request = std::move(request);
    transfer->started = std::chrono::steady_clock::now();
    // The attribute block is copied by emscripten_fetch; the body and the
    // header list must outlive the request, so they live in the transfer.
    static const char* headers[] = {"Content-Type", "application/json", nullptr};
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "POST");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.requestHeaders = headers;
    // Taken only after the request has moved into the transfer: a short string keeps its
    // characters inside the string object, so an earlier pointer could dangle.
    attr.requestData = transfer->request.body.data();
    attr.requestDataSize = transfer->request.body.size();
    attr.timeoutMSecs = static_cast<unsigned long>(_headersTimeout.count());
    attr.userData = transfer.get();
    attr.onsuccess = [](emscripten_fetch_t* f) { OnFinished(f); };
    attr.onerror = [](emscripten_fetch_t* f) { OnFinished(f); };
    Transfer* raw = transfer.get();
    _transfers.push_back(std::move(transfer));
    raw->fetch = emscripten_fetch(&attr, raw->request.url.c_str());
}

void FetchClient::OnFinished(void* handle) {
    auto* fetch = static_cast<emscripten_fetch_t*>(handle);
    auto* transfer = static_cast<Transfer*>(fetch->userData);
    FetchClient& self = *transfer->owner;
    using namespace std::chrono;
    auto elapsed = duration_cast<milliseconds>(steady_clock::now() - transfer->started);
    SendingResult result = ResultOf(fetch->status, elapsed, self._headersTimeout, fetch->statusText);
    if (result.Error) result.Error = self.Redact(*result.Error);
    // Moved out because the transfer is erased below. The callback runs last, so it can start
    // another request without upsetting the search or the erase.
    auto onDone = std::move(transfer->request.onDone);
    const bool closing = fetch->status == ClosedInFlight;
    auto it = std::find_if(self._transfers.begin(), self._transfers.end(),
                           [transfer](const auto& t) { return t.get() == transfer; });
    // A request ended by Dispose is freed by the close that ended it.
    if (!closing) emscripten_fetch_close(fetch);
    if (it != self._transfers.end()) self._transfers.erase(it);
    if (onDone) onDone(std::move(result));
}

SendingResult FetchClient::ResultOf(int status, std::chrono::milliseconds elapsed,
                                    std::chrono::milliseconds timeout, const std::string& statusText) {
    if (status == ClosedInFlight)
        return SendingResult(std::nullopt, "Operation cancelled from user code.",
                             SendingResultStatus::IsCancelled);
    if (status >= 200 && status <= 299) return SendingResult(status);
    // Any other real status, 404 as much as 503, counts as a server error and keeps its code.
    if (status > 0)
        return SendingResult(status, "Not successful response statusCode.",
                             SendingResultStatus::IsServerError);
    // The browser tells a timeout from a refused connection only by its
    // timing: no response at all, and the whole allowed time spent.
    if (elapsed >= timeout)
        return SendingResult(std::nullopt, "Timeout exception. This treated as an error.",
                             SendingResultStatus::IsTimeout);
    // Reached when no response came before the limit: with a timeout of 10000 ms, a failure after
    // 9999 ms ends here, one after 10000 ms was a timeout.
    std::string description = "HttpRequestException: the browser could not reach the service";
    if (!statusText.empty()) description += " (" + statusText + ")";
    return SendingResult(std::nullopt, description, SendingResultStatus::IsNetworkError);
}

void FetchClient::Dispose() {
    // Set before the loop, so a callback that starts a new request gets it cancelled at once
    // instead of refilling the list being emptied.
    _disposed = true;
    // Closing reports each request through its error callback, which removes it.
    while (!_transfers.empty()) {
        emscripten_fetch_t* fetch = _transfers.back()->fetch;
        if (!fetch) {
            _transfers.pop_back();
            continue;
        }
        Transfer* last = _transfers.back().get();
        emscripten_fetch_close(fetch);
        // Normally OnFinished has already erased the entry. If it is still at the back, it is
        // dropped here so that the loop moves on; last is only compared, never dereferenced.
        if (!_transfers.empty() && _transfers.back().get() == last) _transfers.pop_back();
    }
}

std::string FetchClient::Redact(std::string text) const {
    for (const std::string& secret : _secrets) {
        if (secret.empty()) continue;
        // The search resumes after the three asterisks just written, so a secret that itself
        // consists of asterisks cannot match its own replacement for ever.
        for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 3))
            text.replace(at, secret.size(), "***");
    }
    return text;
}

}  // namespace Lumeno::DataPlatform::Core::Net
