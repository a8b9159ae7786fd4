#include "app/data_dir_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace app {

DataDirLock::~DataDirLock() {
    if (_fd >= 0) ::close(_fd);
}

DataDirLock::Result DataDirLock::Acquire(const std::filesystem::path& dataDir, std::string* why) {
    if (_fd >= 0) return Result::Held;
    auto unavailable = [&](const std::string& reason) {
        if (why) *why = reason;
        return Result::Unavailable;
    };
    const std::filesystem::path file = dataDir / FileName;
    // O_NOFOLLOW: a link under the lock's name must not make us create or
    // open its target; O_NONBLOCK: nor may a named pipe hold the start.
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
    int error = errno;
    if (fd < 0 && (error == EACCES || error == EPERM || error == EROFS)) {
        fd = ::open(file.c_str(), O_RDONLY | kFlags);  // flock needs no write access
        if (fd < 0 && errno != ENOENT) error = errno;  // else: no lock file, and none can be made
    }
    if (fd < 0) {
        if (error == ELOOP) return unavailable(file.string() + " is a link");
        if (error == ENOENT || error == EROFS || error == EACCES)
            return unavailable(file.string() + " cannot be made (" + std::strerror(error) + ")");
        return unavailable(file.string() + " cannot be opened (" + std::strerror(error) + ")");
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return unavailable(file.string() + " is not a plain file");
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return Result::InUse;
        return unavailable(file.string() + " cannot be locked (" + std::strerror(error) + ")");
    }
    _fd = fd;
    return Result::Held;
}

}  // namespace app
