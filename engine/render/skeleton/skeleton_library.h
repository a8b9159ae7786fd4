#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/runtime.h"
#include "engine/render/skeleton/skeleton_data.h"

namespace engine {

// Loaded skeleton files by path under assets/, each read once. A missing or
// broken file gives one clear error line and a null result; asking again does
// not repeat the line.
class SkeletonLibrary : public RuntimeService {
  public:
    // The runtime's library.
    static SkeletonLibrary& Shared() { return Runtime::Current().Service<SkeletonLibrary>(); }

    std::shared_ptr<const SkeletonData> Load(const std::string& path);
    // Drops what is cached (files are read again on the next Load).
    void Clear() { _cache.clear(); }

  private:
    std::map<std::string, std::shared_ptr<const SkeletonData>> _cache;  // null: failed before
};

}  // namespace engine
