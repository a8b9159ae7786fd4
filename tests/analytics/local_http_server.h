/*
 * Runs a test service on its own threads. The constructor binds a port and starts AcceptLoop,
 * which gives each connection a worker running Serve; that reads a request, records it, calls the
 * handler and sends the answer, until the connection ends. One mutex guards the handler, the stop
 * flag and the lists of connections, workers and requests, and it is not held while a handler
 * runs. Stop sets the flag, shuts the sockets down to wake blocked threads, then joins the
 * acceptor before the workers.
 */
#pragma once

// A small HTTP/1.1 server on 127.0.0.1 for the analytics tests and benchmark:
// real sockets, one thread per connection, every request recorded. Each
// request is answered by a handler that can set the status, extra headers and
// body, hold the headers back, or never answer. A handler may also block (on a
// Gate) until the test lets it answer.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace analytics_test {

struct HttpRequest {
    std::string method;
    std::string target;
    // A header that comes twice keeps its last value.
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
    // The name has to be given in lower case. A missing header and an empty one both give an empty
    // string.
    std::string Header(const std::string& name) const {
        auto it = headers.find(name);
        return it == headers.end() ? "" : it->second;
    }
};

struct HttpResponse {
    int status = 204;
    // A Content-Length given here, in any letter case, replaces the one computed from the body.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    int headersDelayMs = 0;  // wait before anything is sent
    bool silent = false;     // never answer (until the server stops)
    int bodyDelayMs = 0;     // wait between the headers and the body
};

// Holds handlers back until something has happened (the test did a step,
// another request came in): what would otherwise be left to a delay that is
// hoped to be long enough. Wait gives up after `limit`, so that a fault ends
// as a failed check, not as a hung test.
class Gate {
  public:
    void Open() {
        {
            // The flag changes under the mutex, so a waiter cannot check it, miss the notification
            // and then sleep.
            std::lock_guard lock(_mutex);
            _open = true;
        }
        _cv.notify_all();
    }
    bool Wait(std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        std::unique_lock lock(_mutex);
        // Returns the state of the flag: true if opened, even before the call, and false if the
        // limit passed first. Nothing closes the gate again.
        return _cv.wait_for(lock, limit, [this] { return _open; });
    }

  private:
    std::mutex _mutex;
    std::condition_variable _cv;
    bool _open = false;
};

class LocalHttpServer {
  public:
    using Handler = std::function<HttpResponse(const HttpRequest&, int index)>;

    // Without a handler every request gets the default 204. The socket is listening before the
    // thread starts, so a client may connect as soon as the constructor returns.
    explicit LocalHttpServer(Handler handler = {}) : _handler(std::move(handler)) {
        _listen = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel pick a free port, which getsockname reads back below; tests
        // running in parallel do not collide.
        addr.sin_port = 0;
        ::bind(_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(_listen, 128);
        socklen_t len = sizeof addr;
        ::getsockname(_listen, reinterpret_cast<sockaddr*>(&addr), &len);
        _port = ntohs(addr.sin_port);
        _acceptor = std::thread([this] { AcceptLoop(); });
    }
    ~LocalHttpServer() { Stop(); }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int Port() const { return _port; }
    std::string Url(const std::string& target = "/") const {
        return "http://127.0.0.1:" + std::to_string(_port) + target;
    }

    // Serve copies the handler when it records a request, so a change applies to requests recorded
    // later and not to one being answered.
    void SetHandler(Handler handler) {
        std::lock_guard lock(_mutex);
        _handler = std::move(handler);
    }
    // Returns a copy, so the caller can go through it while workers add more.
    std::vector<HttpRequest> Requests() const {
        std::lock_guard lock(_mutex);
        return _requests;
    }
    size_t RequestCount() const {
        std::lock_guard lock(_mutex);
        return _requests.size();
    }
    int MaxConcurrent() const { return _maxConcurrent.load(); }

    // Must not be called from a handler, as it would join the worker it runs on. A repeated call
    // returns at once, which lets the destructor follow an explicit Stop.
    void Stop() {
        {
            std::lock_guard lock(_mutex);
            if (_stopping) return;
            _stopping = true;
            // Shutdown only wakes a worker blocked in recv or send; the worker closes the
            // descriptor itself. It takes it off the list under the same lock, so a number already
            // reused is not shut down here.
            for (int fd : _connections) ::shutdown(fd, SHUT_RDWR);
        }
        _stopCv.notify_all();
        ::shutdown(_listen, SHUT_RDWR);
        ::close(_listen);
        // Joined first, so no worker can be added after the list is taken below.
        if (_acceptor.joinable()) _acceptor.join();
        std::vector<std::thread> workers;
        {
            std::lock_guard lock(_mutex);
            // The threads are joined without the lock, because Serve needs the mutex to finish;
            // joining while holding it would deadlock.
            workers.swap(_workers);
        }
        for (auto& w : workers) w.join();
    }

    // A port on which nothing listens: connections to it are refused.
    static int ClosedPort() {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(fd);
        return ntohs(addr.sin_port);
    }

  private:
    void AcceptLoop() {
        for (;;) {
            int fd = ::accept(_listen, nullptr, nullptr);
            if (fd < 0) return;
            std::lock_guard lock(_mutex);
            // A connection accepted after Stop went through the list would not be shut down by it,
            // and its worker could block the join, so it is closed here.
            if (_stopping) {
                ::close(fd);
                return;
            }
            _connections.push_back(fd);
            _workers.emplace_back([this, fd] { Serve(fd); });
        }
    }

    // Waits up to ms, or until the server stops; false when it stopped.
    bool Pause(int ms) {
        std::unique_lock lock(_mutex);
        // wait_for returns the predicate's value, so a stop gives false at once and a full wait
        // gives true.
        return !_stopCv.wait_for(lock, std::chrono::milliseconds(ms), [this] { return _stopping; });
    }

    void Serve(int fd) {
        // Kept across requests on one connection: bytes read past the end of one request are the
        // start of the next.
        std::string buffer;
        while (auto request = ReadRequest(fd, buffer)) {
            int index;
            Handler handler;
            {
                std::lock_guard lock(_mutex);
                // The index counts from 0 over all connections, in the order in which requests
                // were recorded.
                index = static_cast<int>(_requests.size());
                _requests.push_back(*request);
                // The handler is copied and called outside the lock, so it may block on a Gate
                // while other connections go on.
                handler = _handler;
            }
            int now = ++_concurrent;
            int seen = _maxConcurrent.load();
            // Raises the maximum without a lock. A failed exchange reloads seen: with now 3 and
            // seen 2, if another worker stores 4 first, seen becomes 4 and the loop ends.
            while (now > seen && !_maxConcurrent.compare_exchange_weak(seen, now)) {
            }
            HttpResponse response = handler ? handler(*request, index) : HttpResponse{};
            bool ok = Answer(fd, response);
            --_concurrent;
            if (!ok) break;
        }
        std::lock_guard lock(_mutex);
        _connections.erase(std::remove(_connections.begin(), _connections.end(), fd), _connections.end());
        ::close(fd);
    }

    // Returns whether the connection can serve another request; false makes Serve close it.
    bool Answer(int fd, const HttpResponse& r) {
        if (r.silent) {
            Pause(1000 * 3600);
            return false;
        }
        if (r.headersDelayMs && !Pause(r.headersDelayMs)) return false;
        std::string head = "HTTP/1.1 " + std::to_string(r.status) + " Status\r\n";
        bool hasLength = false;
        for (auto& [k, v] : r.headers) {
            head += k + ": " + v + "\r\n";
            std::string lower = k;
            for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            hasLength |= lower == "content-length";
        }
        // The connection stays open after an answer, so the client needs a length to know where
        // the body ends.
        if (!hasLength) head += "Content-Length: " + std::to_string(r.body.size()) + "\r\n";
        head += "\r\n";
        // Sent apart from the body, so that bodyDelayMs falls between the two.
        if (!SendAll(fd, head)) return false;
        if (r.bodyDelayMs && !Pause(r.bodyDelayMs)) return false;
        return SendAll(fd, r.body);
    }

    static bool SendAll(int fd, const std::string& data) {
        size_t sent = 0;
        while (sent < data.size()) {
            // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a connection
            // closed by the client into an error; otherwise SIGPIPE could end the test process.
            ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += static_cast<size_t>(n);
        }
        return true;
    }

    static bool Fill(int fd, std::string& buffer) {
        char chunk[16384];
        ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0) return false;
        buffer.append(chunk, static_cast<size_t>(n));
        return true;
    }

    // Returns null when the connection ends, even in the middle of a request, so a partial request
    // is not recorded.
    static std::unique_ptr<HttpRequest> ReadRequest(int fd, std::string& buffer) {
        size_t end;
        while ((end = buffer.find("\r\n\r\n")) == std::string::npos)
            if (!Fill(fd, buffer)) return nullptr;
        auto request = std::make_unique<HttpRequest>();
        std::string head = buffer.substr(0, end);
        buffer.erase(0, end + 4);
        size_t lineEnd = head.find("\r\n");
        std::string first = head.substr(0, lineEnd);
        // For "POST /x HTTP/1.1" s1 is 4 and s2 is 7, so the target is the 2 characters from
        // position 5, "/x".
        size_t s1 = first.find(' '), s2 = first.find(' ', s1 + 1);
        request->method = first.substr(0, s1);
        request->target = first.substr(s1 + 1, s2 - s1 - 1);
        // Here at points to the line break before a header, so the header starts 2 characters
        // later. With no headers lineEnd is npos and the loop is skipped.
        for (size_t at = lineEnd; at != std::string::npos && at < head.size();) {
            size_t start = at + 2, next = head.find("\r\n", start);
            std::string line =
                head.substr(start, next == std::string::npos ? std::string::npos : next - start);
            size_t colon = line.find(':');
            if (colon != std::string::npos) {
                std::string name = line.substr(0, colon);
                for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                size_t v = line.find_first_not_of(' ', colon + 1);
                request->headers[name] = v == std::string::npos ? "" : line.substr(v);
            }
            at = next;
        }
        // The body is measured by Content-Length alone; without that header it is empty.
        size_t length =
            request->headers.count("content-length") ? std::stoul(request->headers["content-length"]) : 0;
        while (buffer.size() < length)
            if (!Fill(fd, buffer)) return nullptr;
        request->body = buffer.substr(0, length);
        buffer.erase(0, length);
        return request;
    }

    Handler _handler;
    int _listen = -1;
    int _port = 0;
    std::thread _acceptor;
    // Mutable so that the const getters can lock it.
    mutable std::mutex _mutex;
    std::condition_variable _stopCv;
    bool _stopping = false;
    std::vector<int> _connections;
    // Finished workers stay here until Stop joins them.
    std::vector<std::thread> _workers;
    std::vector<HttpRequest> _requests;
    std::atomic<int> _concurrent{0};
    std::atomic<int> _maxConcurrent{0};
};

}  // namespace analytics_test
