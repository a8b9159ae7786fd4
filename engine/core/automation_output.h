#pragma once

#include <cstdio>
#include <mutex>
#include <nlohmann/json.hpp>

namespace engine {

// One JSON object per line for whoever drives the game from a script. Every
// part of the engine reports what it does here; when no script runs, Emit is a
// cheap no-op.
class AutomationOutput {
  public:
    static void Enable(std::FILE* out) { _out = out; }
    static void Disable() { _out = nullptr; }
    static bool Enabled() { return _out != nullptr; }
    // Adds "t" and "frame" and writes the line, flushed.
    static void Emit(nlohmann::json line);

  private:
    static inline std::FILE* _out = nullptr;
};

}  // namespace engine
