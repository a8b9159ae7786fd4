#pragma once

#include <string>

namespace Lumeno::DataPlatform::Core {

// Random (version 4) GUIDs as 32 upper-case hexadecimal digits, no dashes.
class GUIDGenerator {
  public:
    static std::string Generate();
};

}  // namespace Lumeno::DataPlatform::Core
