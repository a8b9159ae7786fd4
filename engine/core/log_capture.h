#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine {

// Collects log lines while it lives; tests use it to see what was written.
class LogCapture {
  public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> Lines() const;
    // Number of lines with exactly this text (any level when level is omitted).
    int Count(const std::string& text) const;
    int Count(LogLevel level, const std::string& text) const;
    // Number of lines containing the fragment.
    int CountContaining(const std::string& fragment) const;
    void Clear();

  private:
    mutable std::mutex _mutex;
    std::vector<Line> _lines;
    int _sinkId;
};

}  // namespace engine
