#include "engine/core/loadable_module.h"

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
