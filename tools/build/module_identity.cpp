// Run by the build once the loadable modules are linked: writes a C++ file
// that tells the program the identity (engine::ModuleFile) of each module it
// was built with, so that it maps no other. Fails the build when a module has
// no build id to record.
//   module_identity OUTPUT.cpp MODULE.so...
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/module_file.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp MODULE.so...\n", argv[0]);
        return 2;
    }
    std::string table;
    for (int i = 2; i < argc; ++i) {
        const std::filesystem::path module = argv[i];
        const engine::ModuleFile found = engine::ModuleFile::Inspect(module);
        const std::string identity = found.Identity();
        if (identity.empty()) {
            std::fprintf(stderr, "module_identity: %s %s\n", module.c_str(),
                         found.Problem.empty() ? "has no build id" : found.Problem.c_str());
            return 1;
        }
        table += "        {\"" + module.filename().string() + "\", \"" + identity + "\"},\n";
    }
    const std::string text =
        "// Written by tools/build/module_identity.cpp; do not edit.\n"
        "#include <cstring>\n\n"
        "extern \"C\" const char* polyanka_module_identity(const char* file) {\n"
        "    static const struct {\n"
        "        const char* file;\n"
        "        const char* identity;\n"
        "    } known[] = {\n" +
        table +
        "    };\n"
        "    for (const auto& k : known)\n"
        "        if (std::strcmp(k.file, file) == 0) return k.identity;\n"
        "    return nullptr;\n"
        "}\n";
    // Rewritten only when it changes, so that nothing relinks for nothing.
    const std::string out = argv[1];
    std::ifstream old(out, std::ios::binary);
    std::string before((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
    if (before == text) return 0;
    std::ofstream(out, std::ios::binary) << text;
    return 0;
}
