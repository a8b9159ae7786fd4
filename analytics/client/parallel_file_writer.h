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

// Appends lines to one file. WriteLine hands the line to the kernel before it
// returns (one write, no fsync), so a process killed right after it still has
// the line in the file: an event is never lost between being cached and being
// written, and a delivery record never waits half a second for the disk. The
// worker thread of its own only closes (and, if asked, deletes) the file once
// closing has been asked for. Every line written before Close/CloseAndRemove
// is in the file when IsClosed turns true. A line written after closing was
// asked for is dropped with a logged error. The destructor closes and joins
// the worker.
class ParallelFileWriter : public IFileWriter {
  public:
    ParallelFileWriter() = default;
    ~ParallelFileWriter() override;
    ParallelFileWriter(const ParallelFileWriter&) = delete;
    ParallelFileWriter& operator=(const ParallelFileWriter&) = delete;

    bool IsClosed() const override { return _isClosed.load(); }
    // Opens (creates) the file for appending; on failure the error is logged
    // and the writer stays closed.
    void Open(const std::string& path) override;
    // Any thread. Writes the line now; once closing has been asked for the
    // line is dropped and an error is logged.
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
    void WriteNow(const std::string& data);  // with _mutex held

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _closed;
    bool _cancel = false;        // guarded by _mutex
    bool _isNeedRemove = false;  // guarded by _mutex
    std::FILE* _file = nullptr;  // guarded by _mutex
    std::filesystem::path _path;
    std::vector<std::filesystem::path> _removeFirst;
    std::atomic<bool> _isClosed{true};
    std::thread _worker;
};

}  // namespace Lumeno::DataPlatform::Core
