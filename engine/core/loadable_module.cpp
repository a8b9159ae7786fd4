#include "engine/core/loadable_module.h"

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <system_error>

#include "engine/core/module_file.h"

// Written by the build (cmake/modules.cmake) from the modules it made: the
// identity of each, or null for a name it did not make.
extern "C" const char* polyanka_module_identity(const char* file);

#ifndef POLYANKA_MODULE_DIR
#define POLYANKA_MODULE_DIR "lib/polyanka"
#endif

namespace engine {

namespace fs = std::filesystem;

std::vector<fs::path> LoadableModule::Folders() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec || self.empty()) return {};
    // With the default directory, a program at /opt/game/bin/app gives /opt/game/bin and
    // /opt/game/lib/polyanka.
    fs::path bin = self.parent_path();
    // The install puts the program in <prefix>/bin and the modules in
    // <prefix>/POLYANKA_MODULE_DIR.
    return {bin, (bin.parent_path() / POLYANKA_MODULE_DIR).lexically_normal()};
}

std::string LoadableModule::KnownIdentity(const std::string& file) {
    const char* identity = polyanka_module_identity(file.c_str());
    return identity ? identity : "";
}

const void* LoadableModule::LoadFrom(const std::vector<fs::path>& folders, const std::string& file,
                                     const char* entry, uint32_t abi, const std::string& identity,
                                     Complete complete, std::string& why) {
    // A bare name only: anything with a folder in it would reach outside the program's own.
    if (file.empty() || file.find('/') != std::string::npos) {
        why = "module name " + file + " is not a bare file name";
        return nullptr;
    }
    for (const auto& folder : folders) {
        fs::path path = folder / file;
        std::error_code ec;
        if (!fs::exists(path, ec)) continue;
        // Looked at before it is mapped: see the class comment.
        const ModuleFile found = ModuleFile::Inspect(path);
        if (!found.Problem.empty()) {
            why = "module " + path.string() + " " + found.Problem;
            return nullptr;
        }
        if (identity.empty()) {
            why = "module " + path.string() + " is not known to this program (it was built without it)";
            return nullptr;
        }
        if (found.Identity() != identity) {
            why = "module " + path.string() + " is from another build (" +
                  (found.BuildId.empty() ? std::string("no build id") : "build " + found.BuildId) +
                  "), this program needs its own";
            return nullptr;
        }
        // RTLD_LOCAL: the module's libraries serve it alone and cannot stand
        // in for anything the program or another module resolves.
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* error = dlerror();
            why = "module " + path.string() + " does not load: " + (error ? error : "unknown error");
            return nullptr;
        }
        using Entry = const void* (*)();
        auto function = reinterpret_cast<Entry>(dlsym(handle, entry));
        const void* table = function ? function() : nullptr;
        if (!table) {
            why = "module " + path.string() + " has no " + entry;
            dlclose(handle);
            return nullptr;
        }
        uint32_t layout = *static_cast<const uint32_t*>(table);
        if (layout != abi) {
            why = "module " + path.string() + " is built for interface " + std::to_string(layout) +
                  ", this program needs " + std::to_string(abi);
            dlclose(handle);
            return nullptr;
        }
        if (complete && !complete(table)) {
            why = "module " + path.string() + " lacks functions of its interface";
            dlclose(handle);
            return nullptr;
        }
        return table;
    }
    std::string where;
    for (const auto& folder : folders) where += (where.empty() ? "" : ", ") + folder.string();
    why = "module " + file + " is not installed (looked in " + (where.empty() ? "no folder" : where) + ")";
    return nullptr;
}

const void* LoadableModule::Load(const std::string& file, const char* entry, uint32_t abi, Complete complete,
                                 std::string& why) {
    struct Answer {
        const void* table = nullptr;
        std::string why;
    };
    static std::mutex mutex;
    static std::map<std::string, Answer> answers;
    std::lock_guard lock(mutex);
    auto it = answers.find(file);
    if (it == answers.end()) {
        Answer a;
        a.table = LoadFrom(Folders(), file, entry, abi, KnownIdentity(file), complete, a.why);
        it = answers.emplace(file, std::move(a)).first;
    }
    why = it->second.why;
    return it->second.table;
}

LoadableModule::Opened LoadableModule::Open(const std::string& file, const char* entry, uint32_t abi,
                                            Complete complete, std::string& why) {
    return OpenFrom(Folders(), file, entry, abi, KnownIdentity(file), complete, why);
}

LoadableModule::Opened LoadableModule::OpenFrom(const std::vector<fs::path>& folders, const std::string& file,
                                                const char* entry, uint32_t abi, const std::string& identity,
                                                Complete complete, std::string& why) {
    Opened opened;
    opened.Table = LoadFrom(folders, file, entry, abi, identity, complete, why);
    if (!opened.Table) return opened;
        // LoadFrom keeps no handle: the loaded object's own, taken without loading
        // it again, lets Close give it back.
#ifndef __EMSCRIPTEN__
    Dl_info info{};
    if (dladdr(opened.Table, &info) && info.dli_fname)
        opened.Library = dlopen(info.dli_fname, RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    if (opened.Library) dlclose(opened.Library);  // the count LoadFrom's load took stays
#endif
    return opened;
}

void LoadableModule::Close(Opened& module) {
    if (module.Library) dlclose(module.Library);
    module = {};
}

}  // namespace engine
