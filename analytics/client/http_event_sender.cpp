#include "analytics/client/http_event_sender.h"

#include <stdexcept>

#include "engine/core/main_thread_dispatcher.h"
#include "engine/core/runtime.h"

namespace Lumeno::DataPlatform::Core::Net {

namespace {

// The host name alone also identifies the service; keep it out of error texts.
std::string HostNameOf(const std::string& url) {
    size_t start = url.find("://");
    start = start == std::string::npos ? 0 : start + 3;
    size_t end = url.find_first_of(":/?#", start);
    std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    size_t at = authority.rfind('@');
    return at == std::string::npos ? authority : authority.substr(at + 1);
}

}  // namespace

HttpEventSender::~HttpEventSender() {
    Dispose();
}

void HttpEventSender::Initialization(const std::string& apiKey, const std::string& host) {
    if (host.find(ApiKeyParam) == std::string::npos)
        throw std::invalid_argument("Incrorrect host, API_KEY dosen't exist");
    _apiKey = apiKey;
    _host = HostFor(host, apiKey);
    _httpClient = std::make_unique<HttpClient>(_headersTimeout,
                                               std::vector<std::string>{_host, _apiKey, HostNameOf(_host)});
}

std::string HttpEventSender::HostFor(const std::string& hostTemplate, const std::string& apiKey) {
    static const std::string placeholder = std::string("{") + ApiKeyParam + "}";
    std::string out = hostTemplate;
    for (size_t at = out.find(placeholder); at != std::string::npos;
         at = out.find(placeholder, at + apiKey.size()))
        out.replace(at, placeholder.size(), apiKey);
    return out;
}

std::string HttpEventSender::RequestBody(const std::vector<std::string>& eventDatas) {
    size_t size = 2 + eventDatas.size();
    for (auto& e : eventDatas) size += e.size();
    std::string body;
    body.reserve(size);
    body += '[';
    for (size_t i = 0; i < eventDatas.size(); ++i) {
        if (i) body += ',';
        body += eventDatas[i];
    }
    body += ']';
    return body;
}

SendOperation HttpEventSender::Send(const std::string& eventData) {
    std::string body;
    body.reserve(eventData.size() + 2);
    body += '[';
    body += eventData;
    body += ']';
    return Post(std::move(body));
}

SendOperation HttpEventSender::Send(const std::vector<std::string>& eventDatas) {
    return Post(RequestBody(eventDatas));
}

SendOperation HttpEventSender::Post(std::string body) {
    SendOperation operation;
    // Captured here, on the main thread: the worker must not look up the runtime.
    engine::MainThreadDispatcher& dispatcher = engine::Runtime::Current().Dispatcher();
    auto state = operation.SharedState();
    auto deliver = [state, &dispatcher](SendingResult result) {
        dispatcher.Post([state, result = std::move(result)]() mutable {
            SendOperation::Complete(state, std::move(result));
        });
    };
    if (!_httpClient) {
        deliver(SendingResult(std::nullopt, "Operation cancelled from user code.",
                              SendingResultStatus::IsCancelled));
        return operation;
    }
    _httpClient->Start({_host, std::move(body), std::move(deliver)});
    return operation;
}

void HttpEventSender::Dispose() {
    if (_httpClient) _httpClient->Dispose();
}

}  // namespace Lumeno::DataPlatform::Core::Net
