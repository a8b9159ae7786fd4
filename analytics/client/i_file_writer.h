#pragma once

#include <string>

namespace Lumeno::DataPlatform::Core {

// Appends lines to one file without making the caller wait for the disk.
class IFileWriter {
  public:
    virtual ~IFileWriter() = default;
    virtual bool IsClosed() const = 0;
    virtual void Open(const std::string& path) = 0;
    // True when the line is in the file.
    virtual bool WriteLine(const std::string& data) = 0;
    virtual void Close() = 0;
    virtual void CloseAndRemove() = 0;
};

}  // namespace Lumeno::DataPlatform::Core
