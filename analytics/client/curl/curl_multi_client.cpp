#include "analytics/client/curl/curl_multi_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>
#include <optional>

namespace Lumeno::DataPlatform::Core::Net {

namespace {

// A chain longer than this is a loop (or as good as one): the attempt fails
// and the events stay for a later one.
constexpr long kMaxRedirects = 10;
constexpr int kIdlePollMs = 1000;

// Status codes after which libcurl goes on to the address in "Location".
bool IsFollowedRedirect(long status) {
    static constexpr long kFollowed[] = {301, 302, 303, 307, 308};
    return std::find(std::begin(kFollowed), std::end(kFollowed), status) != std::end(kFollowed);
}

bool StartsWithNoCase(const char* text, size_t size, const char* prefix) {
    size_t n = std::strlen(prefix);
    return size >= n && strncasecmp(text, prefix, n) == 0;
}

// "Retry-After: 120" or "Retry-After: Wed, 21 Oct 2026 07:28:00 GMT", as
// seconds from now; nothing when it reads as neither.
std::optional<int> RetryAfterSeconds(std::string value) {
    while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back()))) value.pop_back();
    size_t start = value.find_first_not_of(" \t");
    if (start == std::string::npos) return std::nullopt;
    value.erase(0, start);
    long long seconds = 0;
    auto r = std::from_chars(value.data(), value.data() + value.size(), seconds);
    // The number must reach the end of the value: "120" gives 120, while a value with text after
    // its digits goes on to the date parser. The cap keeps the result within an int.
    if (r.ec == std::errc() && r.ptr == value.data() + value.size())
        return seconds < 0 ? 0 : static_cast<int>(std::min<long long>(seconds, 1'000'000'000));
    if (r.ec == std::errc::result_out_of_range) return 1'000'000'000;
    const time_t when = curl_getdate(value.c_str(), nullptr);
    if (when == -1) return std::nullopt;
    // A date 90 seconds ahead gives 90; one already past gives 0.
    const long long left = static_cast<long long>(when) - static_cast<long long>(std::time(nullptr));
    return static_cast<int>(std::clamp<long long>(left, 0, 1'000'000'000));
}

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

void EnsureCurlGlobal() {
    // curl_global_init is not thread-safe; run it once, before any worker uses curl.
    static CurlGlobal global;
}

}  // namespace

struct CurlMultiClient::Transfer {
    Request request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    std::chrono::steady_clock::time_point deadline;
    bool sawLocation = false;
    long redirects = 0;
    bool headersDone = false;  // the final response's headers are in
    bool tooManyRedirects = false;
    long status = 0;
    // Of the request the final response answers: its method and how much of
    // the body went out with it.
    std::string method;
    curl_off_t uploaded = -1;
    std::optional<int> retryAfter;  // of the latest response
    // Keeps the two loops of FinishReady from finishing the same transfer twice.
    bool finished = false;

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }

    // Sees every header line of every response, redirects included.
    static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
        auto& t = *static_cast<Transfer*>(self);
        size_t n = size * count;
        if (StartsWithNoCase(data, n, "HTTP/")) {
            t.sawLocation = false;
            t.retryAfter.reset();
        } else if (StartsWithNoCase(data, n, "Retry-After:")) {
            t.retryAfter = RetryAfterSeconds(std::string(data + 12, n - 12));
        } else if (StartsWithNoCase(data, n, "Location:")) {
            t.sawLocation = true;
        } else if ((n == 2 && data[0] == '\r') || (n == 1 && data[0] == '\n')) {
            long code = 0;
            curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &code);
            bool interim = code >= 100 && code < 200;
            bool redirect = IsFollowedRedirect(code) && t.sawLocation;
            bool followed = redirect && t.redirects < kMaxRedirects;
            if (followed) ++t.redirects;
            if (!interim && !followed) {
                t.headersDone = true;
                t.tooManyRedirects = redirect;
                t.status = code;
                char* method = nullptr;
                if (curl_easy_getinfo(t.easy, CURLINFO_EFFECTIVE_METHOD, &method) == CURLE_OK && method)
                    t.method = method;
                curl_easy_getinfo(t.easy, CURLINFO_SIZE_UPLOAD_T, &t.uploaded);
                return 0;  // stop here: the body is never read
            }
        }
        return n;
    }
    static size_t OnBody(char*, size_t, size_t, void*) { return 0; }
};

CurlMultiClient::CurlMultiClient(std::chrono::milliseconds headersTimeout, std::vector<std::string> secrets)
    : _headersTimeout(headersTimeout), _secrets(std::move(secrets)) {
    EnsureCurlGlobal();
    _multi = curl_multi_init();
    // Started last, and in the body, when _multi and the members declared after _worker are ready
    // for Loop.
    _worker = std::thread([this] { Loop(); });
}

CurlMultiClient::~CurlMultiClient() {
    Dispose();
    if (_multi) curl_multi_cleanup(static_cast<CURLM*>(_multi));
}

// Normally onDone runs on the worker; once _stopping is set it runs here, on the caller's thread,
// with a cancelled result.
void CurlMultiClient::Start(Request request) {
    {
        std::lock_guard lock(_mutex);
        if (!_stopping) {
            _pending.push_back(std::move(request));
            // Ends a poll in progress or makes the next one return at once, so the request does
            // not wait out the poll timeout.
            curl_multi_wakeup(static_cast<CURLM*>(_multi));
            return;
        }
    }
    request.onDone(
        SendingResult(std::nullopt, "Operation cancelled from user code.", SendingResultStatus::IsCancelled));
}

void CurlMultiClient::Dispose() {
    {
        std::lock_guard lock(_mutex);
        if (_stopping) return;
        _stopping = true;
        curl_multi_wakeup(static_cast<CURLM*>(_multi));
    }
    // Joined without the lock, because the worker needs _mutex to see _stopping. An onDone running
    // on the worker must not be the first to call Dispose, as a thread cannot join itself.
    if (_worker.joinable()) _worker.join();
}

void CurlMultiClient::Loop() {
    auto* multi = static_cast<CURLM*>(_multi);
    for (;;) {
        AddPending();
        {
            std::lock_guard lock(_mutex);
            // A request can be queued between AddPending and this check. The AddPending after the
            // loop collects it, and none can follow, since Start queues nothing once _stopping is
            // set.
            if (_stopping) break;
        }
        int running = 0;
        curl_multi_perform(multi, &running);
        FinishReady();
        curl_multi_poll(multi, nullptr, 0, PollTimeoutMs(), nullptr);
    }
    // Whatever is still in flight ends here; later results would find nobody.
    AddPending();
    for (auto& t : _transfers)
        Finish(*t, SendingResult(std::nullopt, "Operation cancelled from user code.",
                                 SendingResultStatus::IsCancelled));
    _transfers.clear();
}

void CurlMultiClient::AddPending() {
    std::vector<Request> fresh;
    {
        std::lock_guard lock(_mutex);
        fresh.swap(_pending);
    }
    for (auto& request : fresh) {
        auto t = std::make_unique<Transfer>();
        t->request = std::move(request);
        t->deadline = std::chrono::steady_clock::now() + _headersTimeout;
        CURL* e = t->easy = curl_easy_init();
        t->headers = curl_slist_append(nullptr, "Content-Type: application/json; charset=utf-8");
        t->headers = curl_slist_append(t->headers, "Expect:");  // no 100-continue round trip
        curl_easy_setopt(e, CURLOPT_URL, t->request.url.c_str());
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->request.body.data());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->request.body.size()));
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        // libcurl turns a POST into a GET without its body after a 301, 302
        // or 303 unless told otherwise; the service would answer a request
        // that carries no event. (The answer is checked as well, below.)
        curl_easy_setopt(e, CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_ALL));
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
        curl_multi_add_handle(static_cast<CURLM*>(_multi), e);
        _transfers.push_back(std::move(t));
    }
}

void CurlMultiClient::FinishReady() {
    auto* multi = static_cast<CURLM*>(_multi);
    int left = 0;
    // Messages are handled before deadlines, so a transfer that completed in this pass keeps its
    // own result even if its time has also run out.
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        if (t && !t->finished) Finish(*t, ResultOf(*t, msg->data.result));
    }
    auto now = std::chrono::steady_clock::now();
    for (auto& t : _transfers) {
        if (t->finished) continue;
        if (t->headersDone)
            Finish(*t, ResultOf(*t, CURLE_OK));
        else if (now >= t->deadline)
            Finish(*t,
                   SendingResult(std::nullopt, "Cancellation requested.", SendingResultStatus::IsTimeout));
    }
    std::erase_if(_transfers, [](const std::unique_ptr<Transfer>& t) { return t->finished; });
}

void CurlMultiClient::Finish(Transfer& t, SendingResult result) {
    // The easy handle has to leave the multi handle before ~Transfer cleans it up. This call also
    // invalidates the CURLMsg, whose result FinishReady has read by then.
    curl_multi_remove_handle(static_cast<CURLM*>(_multi), t.easy);
    t.finished = true;
    auto onDone = std::move(t.request.onDone);
    if (onDone) onDone(std::move(result));
}

SendingResult CurlMultiClient::ResultOf(Transfer& t, int curlCode) const {
    if (t.headersDone) {
        int status = static_cast<int>(t.status);
        if (t.tooManyRedirects)
            return SendingResult(status, "Too many redirects.", SendingResultStatus::IsServerError);
        if (status < 200 || status > 299) {
            SendingResult r(status, "Not successful response statusCode.",
                            SendingResultStatus::IsServerError);
            // Only a busy service's word on when to come back is taken.
            if (status == 429 || status == 503) r.RetryAfterSeconds = t.retryAfter;
            return r;
        }
        // A success counts only for the request that carried the events:
        // one that reached the service without them delivered nothing.
        if (t.method != "POST" || t.uploaded != static_cast<curl_off_t>(t.request.body.size()))
            return SendingResult(status, "The answer came to a request without the events.",
                                 SendingResultStatus::IsServerError);
        return SendingResult(status);
    }
    auto code = static_cast<CURLcode>(curlCode);
    std::string description = "HttpRequestException: " + std::string(curl_easy_strerror(code)) +
                              " (curl code " + std::to_string(curlCode) + ")";
    // t.errorBuffer is left out on purpose: libcurl writes the host, the
    // address it resolved to and the port there ("Failed to connect to ...").
    description += " at libcurl " + std::string(curl_version_info(CURLVERSION_NOW)->version);
    description = Redact(std::move(description));
    if (code == CURLE_OPERATION_TIMEDOUT)
        return SendingResult(std::nullopt, "Timeout exception. This treated as an error.\n" + description,
                             SendingResultStatus::IsTimeout);
    return SendingResult(std::nullopt, description, SendingResultStatus::IsNetworkError);
}

int CurlMultiClient::PollTimeoutMs() const {
    long curlMs = -1;
    curl_multi_timeout(static_cast<CURLM*>(_multi), &curlMs);
    long ms = curlMs < 0 ? kIdlePollMs : std::min<long>(curlMs, kIdlePollMs);
    auto now = std::chrono::steady_clock::now();
    for (auto& t : _transfers) {
        if (t->finished || t->headersDone) continue;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(t->deadline - now).count();
        // The division rounds down, so 1 is added to wake after the deadline and not just before
        // it: 0.4 ms left gives 1, where 0 would make the loop spin. A deadline already past gives
        // 0.
        ms = std::min<long>(ms, std::max<long>(0, left + 1));
    }
    return static_cast<int>(ms);
}

std::vector<std::string> CurlMultiClient::AddressParts(const std::string& url) {
    std::vector<std::string> parts{url};
    CURLU* u = curl_url();
    if (!u) return parts;
    // An address that does not parse contributes only its whole text.
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK) {
        static constexpr CURLUPart kParts[] = {CURLUPART_USER,  CURLUPART_PASSWORD, CURLUPART_OPTIONS,
                                               CURLUPART_HOST,  CURLUPART_PORT,     CURLUPART_PATH,
                                               CURLUPART_QUERY, CURLUPART_FRAGMENT, CURLUPART_ZONEID};
        for (CURLUPart part : kParts) {
            char* text = nullptr;
            // No flag asks for a default port, so a port is listed only when the address spells it
            // out.
            if (curl_url_get(u, part, &text, 0) == CURLUE_OK && text) {
                std::string piece = text;
                if (part == CURLUPART_PATH && piece == "/") piece.clear();  // says nothing of the address
                if (!piece.empty()) parts.push_back(piece);
                // An IPv6 host comes back in brackets; texts may name it bare.
                if (part == CURLUPART_HOST && piece.size() > 2 && piece.front() == '[')
                    parts.push_back(piece.substr(1, piece.size() - 2));
            }
            curl_free(text);
        }
    }
    curl_url_cleanup(u);
    // A piece of one or two characters (port 80, user "a") would blank out
    // digits of the error code and the version; the texts are made of fixed
    // phrases that never hold the address, so those are left alone.
    std::erase_if(parts, [](const std::string& p) { return p.size() < 3; });
    // Longest first, so a host is not half-blanked by a shorter piece of it.
    std::sort(parts.begin(), parts.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    return parts;
}

std::string CurlMultiClient::Redact(std::string text) const {
    for (const auto& secret : _secrets) {
        // An empty string is found at every position, so the loop below would never end.
        if (secret.empty()) continue;
        // The step of 3 passes over the asterisks just written.
        for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 3))
            text.replace(at, secret.size(), "***");
    }
    return text;
}

}  // namespace Lumeno::DataPlatform::Core::Net
