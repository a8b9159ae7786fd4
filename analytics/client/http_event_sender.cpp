#include "analytics/client/http_event_sender.h"

#include <stdexcept>

#ifndef POLYANKA_WEB
#include "analytics/client/http_module.h"
#include "engine/core/loadable_module.h"
#include "engine/core/log.h"
#endif
#include "engine/core/main_thread_dispatcher.h"
#include "engine/core/runtime.h"

namespace Lumeno::DataPlatform::Core::Net {

namespace {

#ifdef POLYANKA_WEB
// The browser build has no libcurl: the address and its host are what its
// error texts could show.
std::vector<std::string> AddressParts(const std::string& url) {
    size_t start = url.find("://");
    start = start == std::string::npos ? 0 : start + 3;
    size_t end = url.find_first_of("/?#", start);
    std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    size_t at = authority.rfind('@');
    std::vector<std::string> parts = {url, authority};
    if (at != std::string::npos) parts.push_back(authority.substr(at + 1));
    return parts;
}
std::unique_ptr<FetchClient> MakeClient(std::chrono::milliseconds headersTimeout,
                                        std::vector<std::string> secrets, std::string&) {
    return std::make_unique<FetchClient>(headersTimeout, std::move(secrets));
}
#else
// The module is looked for once per process; a missing one is told once, not
// at every sender.
const HttpModule* Module(std::string& why) {
    static std::string reason;
    static const HttpModule* module = [] {
        auto* m = static_cast<const HttpModule*>(engine::LoadableModule::Load(
            HttpModule::kFile, HttpModule::kEntry, HttpModule::kAbi, &HttpModule::Complete, reason));
        if (!m) engine::Log::Warning("Analytics events stay on disk, they cannot be sent: " + reason);
        return m;
    }();
    why = reason;
    return module;
}

std::vector<std::string> AddressParts(const std::string& url) {
    std::string why;
    const HttpModule* m = Module(why);
    // Without the module there is no parser, so the whole address is the only piece.
    return m ? m->AddressParts(url) : std::vector<std::string>{url};
}

std::unique_ptr<IHttpClient> MakeClient(std::chrono::milliseconds headersTimeout,
                                        std::vector<std::string> secrets, std::string& why) {
    const HttpModule* m = Module(why);
    if (!m) return nullptr;
    // The module hands over a raw pointer that the caller owns; the unique_ptr takes it at once.
    return std::unique_ptr<IHttpClient>(m->CreateClient(headersTimeout, std::move(secrets)));
}
#endif

}  // namespace

HttpEventSender::~HttpEventSender() {
    Dispose();
}

void HttpEventSender::Initialization(const std::string& apiKey, const std::string& host) {
    // Checked before any member is set, so a throw leaves the sender as it was.
    if (host.find(ApiKeyParam) == std::string::npos)
        throw std::invalid_argument("Incrorrect host, API_KEY dosen't exist");
    _apiKey = apiKey;
    _host = HostFor(host, apiKey);
    // Every piece of the address stays out of the log, not only the key: the
    // host and port alone identify the service.
    std::vector<std::string> secrets = AddressParts(_host);
    secrets.insert(secrets.begin(), _apiKey);
    _httpClient = MakeClient(_headersTimeout, std::move(secrets), _unavailable);
}

std::string HttpEventSender::HostFor(const std::string& hostTemplate, const std::string& apiKey) {
    static const std::string placeholder = std::string("{") + ApiKeyParam + "}";
    std::string out = hostTemplate;
    // The search resumes behind the inserted key, so a key that itself contains the placeholder
    // cannot loop forever. With "h/{API_KEY}" and key "k1" the text becomes "h/k1" and the search
    // goes on from 4.
    for (size_t at = out.find(placeholder); at != std::string::npos;
         at = out.find(placeholder, at + apiKey.size()))
        out.replace(at, placeholder.size(), apiKey);
    return out;
}

std::string HttpEventSender::RequestBody(const std::vector<std::string>& eventDatas) {
    // Two brackets and one comma per event, one more than needed: texts of 5 and 7 characters
    // reserve 16 and fill 15. An empty list gives "[]".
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

SendOperation HttpEventSender::Send(const std::vector<std::string>& eventDatas,
                                    std::function<void()> onAccepted) {
    return Post(RequestBody(eventDatas), std::move(onAccepted));
}

SendOperation HttpEventSender::Post(std::string body, std::function<void()> onAccepted) {
    SendOperation operation;
    // Captured here, on the main thread: the worker must not look up the runtime.
    engine::MainThreadDispatcher& dispatcher = engine::Runtime::Current().Dispatcher();
    auto state = operation.SharedState();
    auto deliver = [state, &dispatcher, onAccepted = std::move(onAccepted)](SendingResult result) {
        // On the HTTP worker, the moment the answer is in: the main thread may
        // be a frame away, and a kill in that frame must not send it again.
        if (result.IsSuccess() && onAccepted) onAccepted();
        dispatcher.Post([state, result = std::move(result)]() mutable {
            SendOperation::Complete(state, std::move(result));
        });
    };
    if (!_httpClient && !_unavailable.empty()) {
        // The reason was logged when the module was looked for.
        deliver(SendingResult(std::nullopt, "the HTTP module is not loaded",
                              SendingResultStatus::IsNetworkError));
        return operation;
    }
    if (!_httpClient) {
        deliver(SendingResult(std::nullopt, "Operation cancelled from user code.",
                              SendingResultStatus::IsCancelled));
        return operation;
    }
    _httpClient->Start({_host, std::move(body), std::move(deliver)});
    return operation;
}

void HttpEventSender::Dispose() {
    // The client is kept, so the destructor may call its Dispose a second time after an explicit
    // call here.
    if (_httpClient) _httpClient->Dispose();
}

}  // namespace Lumeno::DataPlatform::Core::Net
