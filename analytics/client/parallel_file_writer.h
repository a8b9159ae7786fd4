#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "analytics/client/i_file_writer.h"

namespace Lumeno::DataPlatform::Core {

// Appends lines to one file from a worker thread of its own. WriteLine only
// queues; the worker drains the queue every 500 ms (at once when closing),
// writes each line with "\n" and flushes once per batch. Every line queued
// before Close/CloseAndRemove is in the file when IsClosed turns true. The
// destructor closes and joins the worker.
class ParallelFileWriter : public IFileWriter {
  public:
    static constexpr int DrainIntervalMs = 500;

    ParallelFileWriter() = default;
    ~ParallelFileWriter() override;
    ParallelFileWriter(const ParallelFileWriter&) = delete;
    ParallelFileWriter& operator=(const ParallelFileWriter&) = delete;

    bool IsClosed() const override { return _isClosed.load(); }
    // Opens (creates) the file for appending; on failure the error is logged
    // and the writer stays closed.
    void Open(const std::string& path) override;
    // Any thread. Ignored once closing has been asked for.
    void WriteLine(const std::string& data) override;
    void Close() override;
    void CloseAndRemove() override;
    // CloseAndRemove deletes this file first, then the writer's own one.
    void RemoveFirst(std::filesystem::path path);
    // Blocks until the worker has closed the file (tests, shutdown).
    void WaitClosed();

    // The line as stored: line feeds, carriage returns and tabs removed, and
    // spaces outside JSON string literals (the indentation and the space after
    // each colon) dropped; spaces inside strings stay.
    static std::string ToOneLine(std::string_view text);

  private:
    void Loop();
    void RequestClose(bool remove);
    void WriteBatch(std::deque<std::string>& batch);

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _closed;
    std::deque<std::string> _dataQueue;  // guarded by _mutex
    bool _cancel = false;                // guarded by _mutex
    bool _isNeedRemove = false;          // guarded by _mutex
    std::FILE* _file = nullptr;          // the worker's after Open
    std::filesystem::path _path;
    std::vector<std::filesystem::path> _removeFirst;
    std::atomic<bool> _isClosed{true};
    std::thread _worker;
};

}  // namespace Lumeno::DataPlatform::Core
