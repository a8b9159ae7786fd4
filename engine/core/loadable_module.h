#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// A part of the game shipped as a shared object of its own (the video decoder,
// the HTTP sender), so that the libraries behind it are loaded only by a run
// that uses it. A module exports one C function, `const T* <entry>(void)`,
// where T starts with a uint32_t layout number: a module built against another
// layout of T is refused rather than called.
//
// Modules are looked for only in the program's own folders (see Folders), so
// a file from the current directory, the environment or a configuration can
// never be loaded in their place. A module stays loaded until the process
// ends: objects it made may live as long.
class LoadableModule {
  public:
    // The folder of the running program (/proc/self/exe: the build tree keeps
    // the modules beside the program), then its ../POLYANKA_MODULE_DIR
    // (lib/<multiarch>/polyanka: an installed or unpacked package). Empty when
    // the program's path cannot be read.
    static std::vector<std::filesystem::path> Folders();

    // The table returned by `entry` of module `file` (a bare file name) from
    // the first of Folders() that has the file; null with the reason in `why`
    // when none has it, it does not load, lacks `entry` or has another `abi`.
    // A module is opened once per process: later calls return the first answer.
    static const void* Load(const std::string& file, const char* entry, uint32_t abi, std::string& why);

    // The same from the given folders and without the once-per-process memory;
    // for tests of the refusals.
    static const void* LoadFrom(const std::vector<std::filesystem::path>& folders, const std::string& file,
                                const char* entry, uint32_t abi, std::string& why);
};

}  // namespace engine
