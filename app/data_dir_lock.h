#pragma once

#include <filesystem>

namespace app {

// Holds the data folder for this process: two games on one folder would load
// the same analytics cache and send every event twice, and flush the settings
// over each other. The lock is an advisory lock on a file in the folder; the
// kernel drops it when the process ends, however it ends, so a killed game
// never leaves the folder locked.
class DataDirLock {
  public:
    DataDirLock() = default;
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    static constexpr const char* FileName = "polyanka.lock";

    enum class Result { Held, InUse, Failed };
    // Takes the lock at once or reports why not; never waits.
    Result Acquire(const std::filesystem::path& dataDir);

  private:
    int _fd = -1;
};

}  // namespace app
