#pragma once

#include <cstddef>
#include <filesystem>

namespace Lumeno::DataPlatform::Core::PlainFile {

// A plain file opened with `flags` (O_RDONLY, O_RDWR | O_APPEND...), never
// through a link and never blocking on a named pipe under its name; reads and
// writes on it block as usual. -1 when it is missing or not a plain file.
// `size`, when given, gets its size in bytes.
int Open(const std::filesystem::path& file, int flags, size_t* size = nullptr);

// Writes all of `data`, going on after an interrupted or short write; false
// when the file takes no more.
bool WriteAll(int fd, const char* data, size_t size);

}  // namespace Lumeno::DataPlatform::Core::PlainFile
