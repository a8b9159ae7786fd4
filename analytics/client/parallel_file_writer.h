#pragma once

#include <atomic>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/client/i_file_writer.h"

namespace Lumeno::DataPlatform::Core {

// Appends lines to one file. WriteLine hands the whole line to the kernel in
// one write(2) before it returns (no fsync), so a process killed right after
// it still has the line in the file: an event is never lost between being
// cached and being written, and a delivery record never waits for a worker.
//
// A file in a folder of the game's is never reached through a link: Open
// refuses a symbolic link, a named pipe or anything else that is not a plain
// file. A write that fails part way (a full disk) is cut back to the last
// whole line, or, when even that fails, the next line starts on a line of its
// own, so two records never run together; a line that could not be written is
// kept (up to MaxUnwrittenBytes) and written first once the disk takes writes
// again. Every line written before Close/CloseAndRemove is in the file when
// IsClosed turns true; a line written after closing was asked for is dropped
// with a logged error. Any thread.
class ParallelFileWriter : public IFileWriter {
  public:
    static constexpr size_t MaxUnwrittenBytes = 256 * 1024;

    ParallelFileWriter() = default;
    ~ParallelFileWriter() override;
    ParallelFileWriter(const ParallelFileWriter&) = delete;
    ParallelFileWriter& operator=(const ParallelFileWriter&) = delete;

    bool IsClosed() const override { return _isClosed.load(); }
    // Opens (creates) the file for appending; on failure the error is logged
    // and the writer stays closed.
    void Open(const std::string& path) override;
    // The same for a file that must not exist yet (a run's own new file).
    void OpenNew(const std::string& path);
    // True when the line is in the file (or, after a failed write, kept to be
    // written later: false then, and the error is logged once per failure).
    bool WriteLine(const std::string& data) override;
    // The same, but a closed writer is no error (a record that may come after
    // its file is done with): false then.
    bool WriteLineIfOpen(const std::string& data);
    void Close() override;
    void CloseAndRemove() override;
    // CloseAndRemove deletes this file first, then the writer's own one.
    void RemoveFirst(std::filesystem::path path);
    // Bytes in the file as this writer knows it (what was there at Open and
    // every line written since).
    size_t Size() const;

    // The line as stored: line feeds, carriage returns and tabs removed, and
    // spaces outside JSON string literals (the indentation and the space after
    // each colon) dropped; spaces inside strings stay.
    static std::string ToOneLine(std::string_view text);

  private:
    void OpenWith(const std::string& path, int extraFlags);
    void RequestClose(bool remove);
    bool Write(const std::string& data);     // with _mutex held
    bool WriteNow(const std::string& line);  // with _mutex held; line ends in '\n'
    bool WriteUnwritten();                   // with _mutex held

    mutable std::mutex _mutex;
    int _fd = -1;                        // guarded by _mutex
    bool _cancel = false;                // guarded by _mutex
    size_t _size = 0;                    // guarded by _mutex: bytes in the file
    bool _ragged = false;                // guarded by _mutex: the file ends inside a line
    bool _failing = false;               // guarded by _mutex: the last write failed (told once)
    std::deque<std::string> _unwritten;  // guarded by _mutex
    size_t _unwrittenBytes = 0;          // guarded by _mutex
    std::filesystem::path _path;
    std::vector<std::filesystem::path> _removeFirst;
    std::atomic<bool> _isClosed{true};
};

}  // namespace Lumeno::DataPlatform::Core
