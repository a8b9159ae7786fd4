#include "analytics/client/parallel_file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/log.h"

namespace Lumeno::DataPlatform::Core {

ParallelFileWriter::~ParallelFileWriter() {
    RequestClose(false);
}

void ParallelFileWriter::Open(const std::string& path) {
    OpenWith(path, 0);
}

void ParallelFileWriter::OpenNew(const std::string& path) {
    OpenWith(path, O_EXCL);
}

void ParallelFileWriter::OpenWith(const std::string& path, int extraFlags) {
    std::lock_guard lock(_mutex);
    if (_fd >= 0 || _cancel) return;  // one file per writer
    _path = path;
    // O_NONBLOCK: a named pipe under the name would otherwise hold the game
    // until something reads it; it is refused below like any other non-file.
    // Read as well as write: the last byte tells whether it ends inside a line.
    int fd = ::open(path.c_str(),
                    O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | extraFlags, 0644);
    struct stat st {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        fd = -1;
        errno = EINVAL;
    }
    if (fd < 0) {
        const std::string why = errno == ELOOP    ? "it is a link"
                                : errno == EINVAL ? "it is not a plain file"
                                                  : std::strerror(errno);
        engine::Log::Error("DataPlatform cache file could not be opened: " + path + " (" + why + ")");
        return;
    }
    ::fcntl(fd, F_SETFL, O_APPEND);           // blocking writes from here on
    _size = static_cast<size_t>(st.st_size);  // every byte there, a ragged end too
    // A file left by a run killed inside a write: the next line starts anew.
    char last = '\n';
    if (_size > 0 && ::pread(fd, &last, 1, static_cast<off_t>(_size - 1)) == 1 && last != '\n')
        _ragged = true;
    _fd = fd;
    _isClosed = false;
}

bool ParallelFileWriter::WriteLine(const std::string& data) {
    std::lock_guard lock(_mutex);
    if (_cancel || _fd < 0) {
        // Whoever writes after closing has lost a record (an event, or the
        // fact that it was delivered); say so rather than drop it quietly.
        engine::Log::Error("DataPlatform cache file is closed; a line was not written to " +
                           _path.filename().string());
        return false;
    }
    return Write(data);
}

bool ParallelFileWriter::WriteLineIfOpen(const std::string& data) {
    std::lock_guard lock(_mutex);
    if (_cancel || _fd < 0) return false;
    return Write(data);
}

bool ParallelFileWriter::Write(const std::string& data) {
    std::string line = ToOneLine(data);
    line += '\n';
    if (!WriteUnwritten() || !WriteNow(line)) {
        // Kept for the next write; the oldest go first when too many wait.
        _unwrittenBytes += line.size();
        _unwritten.push_back(std::move(line));
        size_t dropped = 0;
        while (_unwrittenBytes > MaxUnwrittenBytes && !_unwritten.empty()) {
            _unwrittenBytes -= _unwritten.front().size();
            _unwritten.pop_front();
            ++dropped;
        }
        if (dropped)
            engine::Log::Error("DataPlatform cache file " + _path.filename().string() + ": " +
                               std::to_string(dropped) + " lines that could not be written are given up");
        return false;
    }
    return true;
}

bool ParallelFileWriter::WriteUnwritten() {
    while (!_unwritten.empty()) {
        if (!WriteNow(_unwritten.front())) return false;
        _unwrittenBytes -= _unwritten.front().size();
        _unwritten.pop_front();
    }
    return true;
}

bool ParallelFileWriter::WriteNow(const std::string& line) {
    // A line after a ragged end starts on a line of its own: the reader then
    // loses only the cut one, never the whole one after it.
    std::string withBreak;
    if (_ragged) withBreak = "\n" + line;
    const std::string& bytes = _ragged ? withBreak : line;
    size_t done = 0;
    int error = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(_fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : ENOSPC;
            break;
        }
        done += static_cast<size_t>(n);
    }
    if (done == bytes.size()) {
        _size += bytes.size();
        _ragged = false;
        if (_failing) {
            _failing = false;
            engine::Log::Info("DataPlatform cache file " + _path.filename().string() + " is written again");
        }
        return true;
    }
    // Part of the line may be in the file: cut it back to where it was; if
    // that fails too, the file now ends inside a line.
    if (done > 0) {
        if (::ftruncate(_fd, static_cast<off_t>(_size)) == 0) {
            // As before the write (a break that went out is taken back too).
        } else {
            _size += done;
            _ragged = true;
        }
    }
    if (!_failing) {
        _failing = true;
        engine::Log::Error("DataPlatform cache file could not be written: " + _path.filename().string() +
                           " (" + std::strerror(error) + "); the line is kept to be written later");
    }
    return false;
}

void ParallelFileWriter::Close() {
    RequestClose(false);
}

void ParallelFileWriter::CloseAndRemove() {
    RequestClose(true);
}

void ParallelFileWriter::RemoveFirst(std::filesystem::path path) {
    std::lock_guard lock(_mutex);
    _removeFirst.push_back(std::move(path));
}

size_t ParallelFileWriter::Size() const {
    std::lock_guard lock(_mutex);
    return _size;
}

void ParallelFileWriter::RequestClose(bool remove) {
    std::lock_guard lock(_mutex);
    if (_cancel) return;
    _cancel = true;
    if (_fd >= 0) {
        if (!remove && !WriteUnwritten())
            engine::Log::Error("DataPlatform cache file " + _path.filename().string() + ": " +
                               std::to_string(_unwritten.size()) +
                               " lines could not be written before closing");
        ::close(_fd);
        _fd = -1;
        if (remove) {
            // unlink never follows a link: only the names in our folder go.
            for (auto& p : _removeFirst) ::unlink(p.c_str());
            ::unlink(_path.c_str());
        }
    }
    _isClosed = true;
}

std::string ParallelFileWriter::ToOneLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool inString = false, escaped = false;
    for (char c : text) {
        if (c == '\n' || c == '\r' || c == '\t') continue;
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == ' ') {
            continue;
        }
        out += c;
    }
    return out;
}

}  // namespace Lumeno::DataPlatform::Core
