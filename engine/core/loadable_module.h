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
// Before a module is mapped its file is checked (see ModuleFile): it must be
// whole, and its identity (build id and a hash of what is mapped) must be the
// one this program recorded for it when both were built. A file cut short, a
// module of another build (a sanitizer build, an older install) or anything
// else is refused with one reason and never mapped: mapping a cut file kills
// the process, and a foreign build may bring a runtime that ends it. The
// table's functions must all be there, too. A refused module is as good as
// missing: the caller plays on without it.
//
// Modules are looked for only in the program's own folders (see Folders), so
// a file from the current directory, the environment or a configuration can
// never be loaded in their place. A module Load gives stays loaded until the
// process ends: objects it made may live as long; one Open gives goes with
// its last Close.
class LoadableModule {
  public:
    // Whether every function of a module's table is there.
    using Complete = bool (*)(const void* table);

    // The folder of the running program (/proc/self/exe: the build tree keeps
    // the modules beside the program), then its ../POLYANKA_MODULE_DIR
    // (lib/<multiarch>/polyanka: an installed or unpacked package). Empty when
    // the program's path cannot be read.
    static std::vector<std::filesystem::path> Folders();

    // The identity of module `file` recorded when this program was built;
    // empty when it knows none.
    static std::string KnownIdentity(const std::string& file);

    // The table returned by `entry` of module `file` (a bare file name) from
    // the first of Folders() that has the file; null with the reason in `why`
    // when none has it, or it is not the module this program was built with,
    // does not load, lacks `entry`, has another `abi` or an incomplete table.
    // A module is opened once per process: later calls return the first answer.
    static const void* Load(const std::string& file, const char* entry, uint32_t abi, Complete complete,
                            std::string& why);

    // The same from the given folders, for a module of the given identity,
    // and without the once-per-process memory; for tests of the refusals.
    static const void* LoadFrom(const std::vector<std::filesystem::path>& folders, const std::string& file,
                                const char* entry, uint32_t abi, const std::string& identity,
                                Complete complete, std::string& why);

    // A module that may be let go again, with the libraries it brought: found
    // and checked as Load does, each Open a load of its own that Close undoes.
    // Nothing the module made may be used after its Close.
    struct Opened {
        void* Library = nullptr;
        const void* Table = nullptr;
    };
    static Opened Open(const std::string& file, const char* entry, uint32_t abi, Complete complete,
                       std::string& why);
    // The same from the given folders, for a module of the given identity.
    static Opened OpenFrom(const std::vector<std::filesystem::path>& folders, const std::string& file,
                           const char* entry, uint32_t abi, const std::string& identity, Complete complete,
                           std::string& why);
    static void Close(Opened& module);
};

}  // namespace engine
