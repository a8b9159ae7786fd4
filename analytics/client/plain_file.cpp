/*
 * Hands out descriptors proven to be regular files and writes whole buffers to them.
 */
#include "analytics/client/plain_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace Lumeno::DataPlatform::Core::PlainFile {

int Open(const std::filesystem::path& file, int flags, size_t* size) {
    int fd = ::open(file.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st {};
    // The check is made on the open descriptor, not on the path, so the file checked is the very
    // one the caller gets.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (size) *size = static_cast<size_t>(st.st_size);
    return fd;
}

bool WriteAll(int fd, const char* data, size_t size) {
    size_t done = 0;
    while (done < size) {
        ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        // A write that returns 0 counts as failure too; going on would loop forever.
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace Lumeno::DataPlatform::Core::PlainFile
