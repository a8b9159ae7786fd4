/*
 * Runs HTTP POST requests on a single worker thread that owns the traffic of one libcurl multi
 * handle. Callers only touch _pending and _stopping, both under _mutex, and wake the worker; the
 * Transfer objects belong to the worker, so they need no lock. Each pass of Loop takes in new
 * requests, lets libcurl work, completes what has ended or timed out, and sleeps until something
 * is due. The outcome reaches the caller through onDone, with error texts passed through Redact
 * first.
 */
#include "analytics/client/curl_multi_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>

namespace Lumeno::DataPlatform::Core::Net {

namespace {

constexpr long kMaxRedirects = 50;
constexpr int kIdlePollMs = 1000;

// Status codes after which libcurl goes on to the address in "Location".
bool IsFollowedRedirect(long status) {
    static constexpr long kFollowed[] = {301, 302, 303, 307, 308};
    return std::find(std::begin(kFollowed), std::end(kFollowed), status) != std::end(kFollowed);
}

// The text from libcurl is not null-terminated, so the size is checked before n characters are
// compared.
bool StartsWithNoCase(const char* text, size_t size, const char* prefix) {
    size_t n = std::strlen(prefix);
    return size >= n && strncasecmp(text, prefix, n) == 0;
}

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

void EnsureCurlGlobal() {
    // curl_global_init is not thread-safe; run it once, before any worker uses curl.
    static CurlGlobal global;
}

}  // namespace

// The state of one request from AddPending until FinishReady or Loop drops it. It lives on the
// heap because libcurl keeps pointers into it while _transfers grows and moves its elements.
struct CurlMultiClient::Transfer {
    Request request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    std::chrono::steady_clock::time_point deadline;
    // Belongs to the response being read, unlike redirects, which counts over the whole request.
    bool sawLocation = false;
    long redirects = 0;
    bool headersDone = false;  // the final response's headers are in
    long status = 0;
    bool finished = false;

    // The easy handle goes first, as it still refers to the header list.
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
        } else if (StartsWithNoCase(data, n, "Location:")) {
            t.sawLocation = true;
        } else if ((n == 2 && data[0] == '\r') || (n == 1 && data[0] == '\n')) {
            long code = 0;
            curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &code);
            // A 1xx response is followed by another one on the same request, so its blank line
            // ends nothing.
            bool interim = code >= 100 && code < 200;
            // A 302 without Location, or one that comes after 50 followed redirects, is taken as
            // the final response.
            bool followed = IsFollowedRedirect(code) && t.sawLocation && t.redirects < kMaxRedirects;
            if (followed) ++t.redirects;
            if (!interim && !followed) {
                t.headersDone = true;
                t.status = code;
                // Any count other than n makes libcurl fail the transfer; the status saved above
                // is what ResultOf then reports.
                return 0;  // stop here: the body is never read
            }
        }
        return n;
    }
    // Taking 0 of the bytes offered ends the transfer in the same way.
    static size_t OnBody(char*, size_t, size_t, void*) { return 0; }
};

CurlMultiClient::CurlMultiClient(std::chrono::milliseconds headersTimeout, std::vector<std::string> secrets)
    : _headersTimeout(headersTimeout), _secrets(std::move(secrets)) {
    EnsureCurlGlobal();
    _multi = curl_multi_init();
    _worker = std::thread([this] { Loop(); });
}

CurlMultiClient::~CurlMultiClient() {
    // The worker must be gone before the multi handle it polls is freed.
    Dispose();
    if (_multi) curl_multi_cleanup(static_cast<CURLM*>(_multi));
}

void CurlMultiClient::Start(Request request) {
    {
        std::lock_guard lock(_mutex);
        if (!_stopping) {
            _pending.push_back(std::move(request));
            curl_multi_wakeup(static_cast<CURLM*>(_multi));
            return;
        }
    }
    // Called outside the lock, so that onDone may call Start again.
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
    // The lock is released first: the worker takes _mutex in every pass and could not end
    // otherwise.
    if (_worker.joinable()) _worker.join();
}

void CurlMultiClient::Loop() {
    auto* multi = static_cast<CURLM*>(_multi);
    for (;;) {
        AddPending();
        {
            std::lock_guard lock(_mutex);
            if (_stopping) break;
        }
        int running = 0;
        curl_multi_perform(multi, &running);
        FinishReady();
        // Returns early on socket activity or a wakeup. A wakeup sent before this call is kept for
        // it, so a request queued since AddPending does not wait.
        curl_multi_poll(multi, nullptr, 0, PollTimeoutMs(), nullptr);
    }
    // Whatever is still in flight ends here; later results would find nobody.
    AddPending();
    // FinishReady has erased the finished transfers, so those left here have not had their onDone
    // called.
    for (auto& t : _transfers)
        Finish(*t, SendingResult(std::nullopt, "Operation cancelled from user code.",
                                 SendingResultStatus::IsCancelled));
    _transfers.clear();
}

void CurlMultiClient::AddPending() {
    std::vector<Request> fresh;
    {
        std::lock_guard lock(_mutex);
        // Swapping empties the queue in one step and keeps the lock away from the curl setup
        // below.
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
        // With the size given, libcurl does not look for a terminating zero, so the body may
        // contain zero bytes.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->request.body.size()));
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        // Keeps libcurl from using signals, which act on the whole process and do not suit a
        // worker thread.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        // Lets FinishReady get from a finished easy handle back to its Transfer.
        curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
        curl_multi_add_handle(static_cast<CURLM*>(_multi), e);
        _transfers.push_back(std::move(t));
    }
}

void CurlMultiClient::FinishReady() {
    auto* multi = static_cast<CURLM*>(_multi);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        if (t && !t->finished) Finish(*t, ResultOf(*t, msg->data.result));
    }
    auto now = std::chrono::steady_clock::now();
    for (auto& t : _transfers) {
        if (t->finished) continue;
        // With the headers in, the status decides and the deadline no longer matters; ResultOf
        // does not look at CURLE_OK here.
        if (t->headersDone)
            Finish(*t, ResultOf(*t, CURLE_OK));
        else if (now >= t->deadline)
            Finish(*t,
                   SendingResult(std::nullopt, "Cancellation requested.", SendingResultStatus::IsTimeout));
    }
    // Erased after the loops, since removing elements inside the one above would break its
    // iteration.
    std::erase_if(_transfers, [](const std::unique_ptr<Transfer>& t) { return t->finished; });
}

void CurlMultiClient::Finish(Transfer& t, SendingResult result) {
    curl_multi_remove_handle(static_cast<CURLM*>(_multi), t.easy);
    t.finished = true;
    // Moved out so that the callback and whatever it captured are released when Finish returns.
    auto onDone = std::move(t.request.onDone);
    if (onDone) onDone(std::move(result));
}

SendingResult CurlMultiClient::ResultOf(Transfer& t, int curlCode) const {
    if (t.headersDone) {
        int status = static_cast<int>(t.status);
        // Only 200 to 299 succeed: 204 does, 304 does not.
        if (status < 200 || status > 299)
            return SendingResult(status, "Not successful response statusCode.",
                                 SendingResultStatus::IsServerError);
        return SendingResult(status);
    }
    auto code = static_cast<CURLcode>(curlCode);
    std::string description = "HttpRequestException: " + std::string(curl_easy_strerror(code)) +
                              " (curl code " + std::to_string(curlCode) + ")";
    // Added before Redact runs, because this detail text can name the host and port.
    if (t.errorBuffer[0]) description += ": " + std::string(t.errorBuffer);
    description += " at libcurl " + std::string(curl_version_info(CURLVERSION_NOW)->version);
    description = Redact(std::move(description));
    // This is libcurl's own timeout; the one set by headersTimeout is reported in FinishReady.
    if (code == CURLE_OPERATION_TIMEDOUT)
        return SendingResult(std::nullopt, "Timeout exception. This treated as an error.\n" + description,
                             SendingResultStatus::IsTimeout);
    return SendingResult(std::nullopt, description, SendingResultStatus::IsNetworkError);
}

// Takes the shortest of libcurl's timer, kIdlePollMs and the nearest deadline. With 400 from
// libcurl and 250 ms left to a deadline the result is 251; with no timer and no transfers it is
// 1000.
int CurlMultiClient::PollTimeoutMs() const {
    long curlMs = -1;
    curl_multi_timeout(static_cast<CURLM*>(_multi), &curlMs);
    long ms = curlMs < 0 ? kIdlePollMs : std::min<long>(curlMs, kIdlePollMs);
    auto now = std::chrono::steady_clock::now();
    for (auto& t : _transfers) {
        if (t->finished || t->headersDone) continue;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(t->deadline - now).count();
        ms = std::min<long>(ms, std::max<long>(0, left + 1));
    }
    return static_cast<int>(ms);
}

std::string CurlMultiClient::Redact(std::string text) const {
    // Secrets are replaced in the order given, so a longer one must precede any shorter piece of
    // it, or its remainder would stay in the text.
    for (const auto& secret : _secrets) {
        if (secret.empty()) continue;
        for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 3))
            text.replace(at, secret.size(), "***");
    }
    return text;
}

}  // namespace Lumeno::DataPlatform::Core::Net
