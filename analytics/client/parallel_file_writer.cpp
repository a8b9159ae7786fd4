#include "analytics/client/parallel_file_writer.h"

#include "engine/core/log.h"

namespace Lumeno::DataPlatform::Core {

ParallelFileWriter::~ParallelFileWriter() {
    RequestClose(false);
    if (_worker.joinable()) _worker.join();
}

void ParallelFileWriter::Open(const std::string& path) {
    if (_worker.joinable()) return;  // one file per writer
    _path = path;
    _file = std::fopen(path.c_str(), "ab");
    if (!_file) {
        engine::Log::Error("DataPlatform cache file could not be opened: " + path);
        return;
    }
    _isClosed = false;
    _worker = std::thread([this] { Loop(); });
}

void ParallelFileWriter::WriteLine(const std::string& data) {
    std::lock_guard lock(_mutex);
    if (_cancel || _isClosed.load() || !_file) {
        // Whoever writes after closing has lost a record (an event, or the
        // fact that it was delivered); say so rather than drop it quietly.
        engine::Log::Error("DataPlatform cache file is closed; a line was not written to " +
                           _path.filename().string());
        return;
    }
    WriteNow(data);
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

void ParallelFileWriter::RequestClose(bool remove) {
    std::lock_guard lock(_mutex);
    if (remove) _isNeedRemove = true;
    _cancel = true;
    _wake.notify_all();
}

void ParallelFileWriter::WaitClosed() {
    std::unique_lock lock(_mutex);
    _closed.wait(lock, [this] { return _isClosed.load() || !_worker.joinable(); });
}

void ParallelFileWriter::Loop() {
    std::unique_lock lock(_mutex);
    _wake.wait(lock, [this] { return _cancel; });
    // Every line was written when it came; what is left is closing the file.
    bool remove = _isNeedRemove;
    auto removeFirst = _removeFirst;
    std::fclose(_file);
    _file = nullptr;
    lock.unlock();
    if (remove) {
        std::error_code ec;
        for (auto& p : removeFirst) std::filesystem::remove(p, ec);
        std::filesystem::remove(_path, ec);
    }
    lock.lock();
    _isClosed = true;
    _closed.notify_all();
}

void ParallelFileWriter::WriteNow(const std::string& data) {
    std::string out = ToOneLine(data);
    out += '\n';
    // fflush hands the line to the kernel: it survives the process being
    // killed from here on (not a power cut, which is no concern of a game).
    if (std::fwrite(out.data(), 1, out.size(), _file) != out.size() || std::fflush(_file) != 0)
        engine::Log::Error("DataPlatform cache file could not be written: " + _path.filename().string());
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
