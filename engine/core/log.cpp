/*
 * Delivers each line to stderr, to the registered sinks or to both, using one mutex-guarded state
 * built on first use. Write copies the sinks under the lock and calls them after releasing it, so
 * a sink may log or change the sink list without deadlock. Sinks run on the writing thread,
 * possibly several at once, so each must guard its own data.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

namespace {
struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 1;
    bool echo = true;
};
LogState& State() {
    static LogState s;
    return s;
}
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    // Reached only by a value outside the enum.
    return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    std::string line(text);
    std::vector<Sink> sinks;
    bool echo;
    {
        std::lock_guard lock(s.mutex);
        for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
        // With no sinks the line is echoed even when echo is off, so it is not lost.
        echo = s.echo || s.sinks.empty();
    }
    if (echo) std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), line.c_str());
    for (auto& sink : sinks) sink(level, line);
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Ids are not reused, so removing an old one again cannot hit a newer sink.
    int id = s.nextId++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](auto& p) { return p.first == id; });
}

void Log::SetEchoToStderr(bool echo) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

}  // namespace engine
