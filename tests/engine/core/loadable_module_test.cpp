#include "engine/core/loadable_module.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using engine::LoadableModule;

const fs::path kModules = POLYANKA_TEST_MODULES;
constexpr uint32_t kAbi = 7;

struct Table {
    uint32_t Abi;
    int (*Answer)();
};

const Table* Load(const std::vector<fs::path>& folders, const std::string& file, std::string& why) {
    return static_cast<const Table*>(LoadableModule::LoadFrom(folders, file, "test_module_entry", kAbi, why));
}

TEST(LoadableModule, AModuleOfTheRightInterfaceIsLoadedFromTheFirstFolderThatHasIt) {
    std::string why;
    // The folder order decides: the stale copy is never reached once the good one is found.
    const Table* t =
        Load({kModules / "nowhere", kModules / "good", kModules / "stale"}, "test_module.so", why);
    ASSERT_NE(t, nullptr) << why;
    EXPECT_EQ(t->Abi, kAbi);
    EXPECT_EQ(t->Answer(), 42);
    EXPECT_EQ(Load({kModules / "good"}, "test_module.so", why), t) << "one module, loaded once";
}

// A module opened may be let go again, with what it brought; each open is
// undone by its own close.
TEST(LoadableModule, AnOpenedModuleGoesWhenItsLastOpenIsClosed) {
    // A copy of its own, so that no other test has it loaded for good.
    fs::path dir = fs::temp_directory_path() / ("polyanka_open_module_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::copy_file(kModules / "good" / "test_module.so", dir / "opened_module.so",
                  fs::copy_options::overwrite_existing);
    const std::string path = (dir / "opened_module.so").string();
    auto loaded = [&] {
        void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (h) dlclose(h);
        return h != nullptr;
    };
    std::string why;
    LoadableModule::Opened first =
        LoadableModule::OpenFrom({dir}, "opened_module.so", "test_module_entry", kAbi, why);
    ASSERT_NE(first.Table, nullptr) << why;
    EXPECT_EQ(static_cast<const Table*>(first.Table)->Answer(), 42);
    LoadableModule::Opened second =
        LoadableModule::OpenFrom({dir}, "opened_module.so", "test_module_entry", kAbi, why);
    EXPECT_EQ(second.Table, first.Table) << "the same module";
    EXPECT_TRUE(loaded());
    LoadableModule::Close(first);
    EXPECT_EQ(first.Table, nullptr);
    EXPECT_TRUE(loaded()) << "the second open still holds it";
    LoadableModule::Close(second);
    EXPECT_FALSE(loaded()) << "gone with its last close";
    // A refused one is nothing to close.
    LoadableModule::Opened stale =
        LoadableModule::OpenFrom({kModules / "stale"}, "test_module.so", "test_module_entry", kAbi, why);
    EXPECT_EQ(stale.Table, nullptr);
    EXPECT_NE(why.find("interface 6"), std::string::npos) << why;
    LoadableModule::Close(stale);
    fs::remove_all(dir);
}

TEST(LoadableModule, RefusalsSayWhy) {
    fs::path junk = fs::temp_directory_path() / ("polyanka_junk_module_" + std::to_string(::getpid()));
    fs::create_directories(junk);
    std::ofstream(junk / "test_module.so") << "not a shared object";
    struct Case {
        std::vector<fs::path> Folders;
        std::string File;
        std::string Says;
    };
    const std::vector<Case> cases{
        {{kModules / "stale", kModules / "good"},
         "test_module.so",
         "is built for interface 6, this program needs 7"},
        {{kModules / "no_entry"}, "test_module.so", "has no test_module_entry"},
        {{junk}, "test_module.so", "does not load"},
        {{kModules / "nowhere"},
         "test_module.so",
         "is not installed (looked in " + (kModules / "nowhere").string()},
        {{}, "test_module.so", "is not installed (looked in no folder)"},
        // A name with a folder in it could reach any file: only bare names are looked up.
        {{kModules / "nowhere"}, "../good/test_module.so", "is not a bare file name"},
        {{kModules}, "good/test_module.so", "is not a bare file name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File + " " + c.Says);
        std::string why;
        EXPECT_EQ(Load(c.Folders, c.File, why), nullptr);
        EXPECT_NE(why.find(c.Says), std::string::npos) << why;
    }
    fs::remove_all(junk);
}

// The game's modules are looked for beside the program only: a module of the
// same name in the current directory is never taken.
TEST(LoadableModule, TheProgramsFoldersComeFromItsOwnPathNotTheCurrentDirectory) {
    const fs::path self = fs::read_symlink("/proc/self/exe");
    const auto folders = LoadableModule::Folders();
    ASSERT_EQ(folders.size(), 2u);
    EXPECT_EQ(folders[0], self.parent_path());
    EXPECT_EQ(folders[1], (self.parent_path().parent_path() / POLYANKA_MODULE_DIR).lexically_normal());

    const fs::path before = fs::current_path();
    fs::current_path(kModules / "good");
    std::string why;
    const void* t = LoadableModule::Load("test_module.so", "test_module_entry", kAbi, why);
    fs::current_path(before);
    EXPECT_EQ(t, nullptr);
    EXPECT_NE(why.find("is not installed"), std::string::npos) << why;
}

}  // namespace
