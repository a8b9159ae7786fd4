/*
 * Opens the lock file in the data folder and takes an exclusive flock on it without waiting, then
 * keeps the descriptor open, since closing it gives up the lock.
 */
#include "app/data_dir_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace app {

DataDirLock::~DataDirLock() {
    if (_fd >= 0) ::close(_fd);
}

DataDirLock::Result DataDirLock::Acquire(const std::filesystem::path& dataDir) {
    if (_fd >= 0) return Result::Held;
    const std::filesystem::path file = dataDir / FileName;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return Result::Failed;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Read before close, which may overwrite errno.
        const bool inUse = errno == EWOULDBLOCK;
        ::close(fd);
        return inUse ? Result::InUse : Result::Failed;
    }
    _fd = fd;
    return Result::Held;
}

}  // namespace app
