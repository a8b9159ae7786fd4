// Analytics client figures: main-thread cost of one SendEvent, lines per second
// one cache writer puts on disk, what a refusing service costs (every failure
// starts a new pass at once), and a 1,000-event delivery to a local service.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <atomic>
#include <set>

#include "analytics/client/data_platform_analytics_impl.h"
#include "analytics/client/file_event_cache.h"
#include "analytics/client/http_event_sender.h"
#include "analytics/client/parallel_file_writer.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "tests/analytics/analytics_test_support.h"
#include "tests/analytics/local_http_server.h"

using namespace Lumeno::DataPlatform;
using namespace analytics_test;

namespace {

// Counts the requests that reach the HTTP sender.
class CountingSender : public Core::Net::IEventSender {
  public:
    explicit CountingSender(std::shared_ptr<Core::Net::HttpEventSender> inner) : _inner(std::move(inner)) {}
    void Initialization(const std::string& k, const std::string& h) override { _inner->Initialization(k, h); }
    Core::Net::SendOperation Send(const std::string& e) override {
        // Counted before forwarding, so a request that fails counts too.
        ++requests;
        return _inner->Send(e);
    }
    Core::Net::SendOperation Send(const std::vector<std::string>& e) override {
        // A whole batch is one request, however many events it holds.
        ++requests;
        return _inner->Send(e);
    }
    std::atomic<long> requests{0};

  private:
    std::shared_ptr<Core::Net::HttpEventSender> _inner;
};

// Keeps log output off stderr during a run and counts the warnings instead. The benchmarks declare
// it first, so it is destroyed last and still counts what the client logs while it shuts down.
struct QuietLog {
    QuietLog() {
        engine::Log::SetEchoToStderr(false);
        id = engine::Log::AddSink([this](engine::LogLevel level, const std::string&) {
            if (level == engine::LogLevel::Warning) ++warnings;
        });
    }
    // The sink holds a pointer to this object, so it must be removed before the object goes.
    ~QuietLog() { engine::Log::RemoveSink(id); }
    int id;
    std::atomic<long> warnings{0};
};

// A complete analytics client wired as core, then counting sender, then HTTP sender. The HTTP
// sender gets its key and host before the core can reach it, and sending is allowed before the
// session starts.
struct Client {
    explicit Client(const std::string& host) {
        http = std::make_shared<Core::Net::HttpEventSender>();
        http->Initialization("KEY", host);
        counting = std::make_shared<CountingSender>(http);
        core = std::make_unique<Core::DataPlatformAnalyticsImpl>();
        core->Initialize(counting);
        core->SetSendingAllowed(true);  // as after a parent's consent
        core->StartSession();
    }
    ~Client() {
        // The core goes first, so it never meets a disposed HTTP sender.
        core.reset();
        http->Dispose();
    }
    Core::FileEventCache& Cache() { return static_cast<Core::FileEventCache&>(*core->EventCache()); }
    // Only match_count changes from call to call, which keeps the cost of one event nearly
    // constant.
    void Send(int i) {
        EventData e("level_start");
        e.AddData("match_id", "PlaceRoom")
            .AddData("match_type", "free")
            .AddData("match_count", std::to_string(i));
        core->SendEvent(e);
    }
    std::shared_ptr<Core::Net::HttpEventSender> http;
    std::shared_ptr<CountingSender> counting;
    std::unique_ptr<Core::DataPlatformAnalyticsImpl> core;
};

// User plus system time of the whole process, all threads included: 1 s and 250,000 µs of user
// time with 2 s and 500,000 µs of system time give 3.75.
double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

void BM_SendEventMainThread(benchmark::State& state) {
    QuietLog quiet;
    TempDir dir;
    LocalHttpServer server;
    engine::Runtime runtime({TestApp(dir.Path()), {}});
    Client client(server.Url("/{API_KEY}"));
    int i = 0;
    // Only the sends are timed. The runtime does not tick in this loop, so no frame work gets into
    // the figure.
    for (auto _ : state) client.Send(i++);
    // Outside the timing: lets the backlog drain, for at most 60 seconds, before the client is
    // torn down.
    TickUntil(
        runtime, [&] { return client.core->EventCache()->UnsentEvents().empty(); }, std::chrono::seconds(60));
}
// The fixed count also bounds the backlog that has to be delivered afterwards.
BENCHMARK(BM_SendEventMainThread)->Iterations(2000)->Unit(benchmark::kMicrosecond);

void BM_WriterLinesPerSecond(benchmark::State& state) {
    TempDir dir;
    std::string event = "{\n  \"match_id\": \"PlaceRoom\",\n  \"device_hw_model\": \"Pixel 7 Pro\",\n";
    for (int k = 0; k < 14; ++k)
        event += "  \"field_" + std::to_string(k) + "\": \"value of some length\",\n";
    event += "  \"platform\": \"android\"\n}";
    const int lines = static_cast<int>(state.range(0));
    int round = 0;
    for (auto _ : state) {
        Core::ParallelFileWriter writer;
        // Each round gets a file of its own (w0.events, w1.events), so no round meets the data of
        // an earlier one.
        writer.Open((dir.Path() / ("w" + std::to_string(round++) + ".events")).string());
        for (int i = 0; i < lines; ++i) writer.WriteLine("0123456789ABCDEF0123456789ABCDEF:" + event);
        // Closing is part of the timed work, so the cost of finishing the file counts as well.
        writer.Close();
    }
    state.SetItemsProcessed(state.iterations() * lines);
    // Counts the event text only, without the 33 characters put before it on each line.
    state.SetBytesProcessed(state.iterations() * lines * static_cast<int64_t>(event.size()));
}
// Wall-clock time, because the main thread's CPU time would miss waiting and work done on other
// threads.
BENCHMARK(BM_WriterLinesPerSecond)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The service refuses every connection for 10 s while the game runs at 60
// frames a second with 10 events waiting.
void BM_RefusingServiceTenSeconds(benchmark::State& state) {
    for (auto _ : state) {
        QuietLog quiet;
        TempDir dir;
        engine::Runtime runtime({TestApp(dir.Path()), {}});
        Client client("http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/{API_KEY}");
        for (int i = 0; i < 10; ++i) client.Send(i);
        // Taken after the set-up and the ten sends, so the figure covers just the ten seconds of
        // frames.
        double cpu0 = CpuSeconds();
        auto start = std::chrono::steady_clock::now();
        auto end = start + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < end) {
            runtime.Tick(1 / 60.f);
            // About one frame at 60 a second. The tick's own time comes on top, so the loop makes
            // at most some 600 ticks.
            std::this_thread::sleep_for(std::chrono::microseconds(16667));
        }
        double cpu = CpuSeconds() - cpu0;
        state.counters["requests"] = static_cast<double>(client.counting->requests.load());
        state.counters["retry_passes"] = static_cast<double>(client.core->RetryPasses());
        state.counters["warnings"] = static_cast<double>(quiet.warnings.load());
        state.counters["cpu_s"] = cpu;
        // Share of one core over the ten seconds: 0.5 s of CPU gives 5. Several busy threads can
        // take it past 100.
        state.counters["cpu_pct_of_core"] = cpu / 10.0 * 100;
        state.counters["unsent"] = static_cast<double>(client.core->EventCache()->UnsentEvents().size());
    }
}
// One iteration, since the body lasts ten seconds by itself and the counters are overwritten, not
// summed.
BENCHMARK(BM_RefusingServiceTenSeconds)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// 1,000 events to a working local service: all delivered, no files left.
void BM_ThousandEventsDelivered(benchmark::State& state) {
    for (auto _ : state) {
        QuietLog quiet;
        TempDir dir;
        std::mutex mutex;
        std::set<std::string> ids;
        LocalHttpServer server([&](const HttpRequest& q, int) {
            // The handler and the benchmark's own thread both use the set of ids.
            std::lock_guard lock(mutex);
            // A set, so an event delivered twice counts once.
            for (auto& e : nlohmann::json::parse(q.body)) ids.insert(e["dp_event_id"].get<std::string>());
            return HttpResponse{};
        });
        long requests = 0;
        {
            // This inner block ends the client and the runtime before the leftover files are
            // counted; the server outlives both.
            engine::Runtime runtime({TestApp(dir.Path()), {}});
            Client client(server.Url("/{API_KEY}"));
            for (int i = 0; i < 1000; ++i) {
                client.Send(i);
                // A frame after every 50 sends (i = 49, 99, up to 999), so 20 in all, which mixes
                // delivery with sending.
                if (i % 50 == 49) runtime.Tick(1 / 60.f);
            }
            TickUntil(
                runtime, [&] { return client.core->EventCache()->UnsentEvents().empty(); },
                std::chrono::seconds(60));
            // Copied out here because the counter dies with the client.
            requests = client.counting->requests.load();
            client.core->Dispose();
        }
        // The server is still up, so the set is read under the lock. The lock is released before
        // the server is destroyed, so a handler waiting for it can finish.
        std::lock_guard lock(mutex);
        state.counters["delivered"] = static_cast<double>(ids.size());
        state.counters["requests"] = static_cast<double>(requests);
        state.counters["files_left"] = static_cast<double>(FilesIn(dir.Path() / "EventsCache").size());
    }
}
BENCHMARK(BM_ThousandEventsDelivered)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
