#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

// What a loadable module's file is, read before anything of it is mapped:
// mapping a file cut short kills the process with SIGBUS at the first touch of
// a missing page, so the loader looks first.
//
// The identity is the module's GNU build id with a hash of every byte the
// dynamic loader maps (the PT_LOAD segments, but for the ELF header's fields
// that say where the section headers are). Both survive stripping (a
// package build strips the modules), and both change with any other build of
// the module, any damage to its code or data and any cut.
struct ModuleFile {
    // Empty when the file is a whole 64-bit shared object of this machine's
    // byte order; otherwise what is wrong ("is cut short", ...).
    std::string Problem;
    std::string BuildId;  // hexadecimal; empty when the file has none
    uint64_t SegmentsHash = 0;

    // "<build id>-<hash>"; empty when the file has a problem or no build id.
    std::string Identity() const;

    static ModuleFile Inspect(const std::filesystem::path& file);
};

}  // namespace engine
