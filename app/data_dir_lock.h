#pragma once

#include <filesystem>
#include <string>

namespace app {

// Holds the data folder for this process: two games on one folder would load
// the same analytics cache and send every event twice, and flush the settings
// over each other. The lock is an advisory lock on a file in the folder; the
// kernel drops it when the process ends, however it ends, so a killed game
// never leaves the folder locked.
//
// Only a lock that a running game holds keeps a second one out. A lock file
// this user cannot write (left by a run as another user) is locked through a
// read-only descriptor, which holds the folder just as well; a folder where no
// lock file can be made or opened (read-only, or a link or something else
// under the lock's name, which is never followed) cannot be held at all, and
// the caller plays without writing there.
class DataDirLock {
  public:
    DataDirLock() = default;
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    static constexpr const char* FileName = "polyanka.lock";

    enum class Result { Held, InUse, Unavailable };
    // Takes the lock at once or reports why not (in `why` for Unavailable);
    // never waits.
    Result Acquire(const std::filesystem::path& dataDir, std::string* why = nullptr);

  private:
    int _fd = -1;
};

}  // namespace app
