/*
 * Registers a log sink that appends lines to a vector, and answers queries on that vector under
 * the same mutex, since lines may arrive from other threads.
 */
#include "engine/core/log_capture.h"

namespace engine {

LogCapture::LogCapture() {
    // The sink holds this object's address, which is why the class cannot be copied.
    _sinkId = Log::AddSink([this](LogLevel level, const std::string& text) {
        std::lock_guard lock(_mutex);
        _lines.push_back({level, text});
    });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(_sinkId);
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
    std::lock_guard lock(_mutex);
    // Returns a copy, so callers can iterate while new lines arrive.
    return _lines;
}

int LogCapture::Count(const std::string& text) const {
    std::lock_guard lock(_mutex);
    int n = 0;
    for (auto& l : _lines) n += l.text == text;
    return n;
}

int LogCapture::Count(LogLevel level, const std::string& text) const {
    std::lock_guard lock(_mutex);
    int n = 0;
    for (auto& l : _lines) n += l.level == level && l.text == text;
    return n;
}

int LogCapture::CountContaining(const std::string& fragment) const {
    std::lock_guard lock(_mutex);
    int n = 0;
    // A line counts once however often the fragment occurs in it; an empty fragment matches every
    // line.
    for (auto& l : _lines) n += l.text.find(fragment) != std::string::npos;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(_mutex);
    _lines.clear();
}

}  // namespace engine
