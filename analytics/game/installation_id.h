#pragma once

#include <string>

// The user id given to analytics: a random id made once per installation and
// kept in the settings store. It is never derived from the device's hardware
// or any platform advertising identifier, so it goes with the app's data.
class InstallationId {
  public:
    static constexpr const char* Key = "InstallationId";

    // The stored id, made (and the store flushed) on first use.
    static std::string Get();
};
