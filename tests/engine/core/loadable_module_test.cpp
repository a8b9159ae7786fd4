#include "engine/core/loadable_module.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/module_file.h"

namespace {

namespace fs = std::filesystem;
using engine::LoadableModule;
using engine::ModuleFile;

const fs::path kModules = POLYANKA_TEST_MODULES;
constexpr uint32_t kAbi = 7;

// Load casts an untyped pointer to this, with no check by the compiler, so the field order and
// types must match the table inside the test modules.
struct Table {
    uint32_t Abi;
    int (*Answer)();
};

bool Complete(const void* table) {
    return static_cast<const Table*>(table)->Answer != nullptr;
}

std::string IdentityOf(const fs::path& file) {
    return ModuleFile::Inspect(file).Identity();
}

const Table* Load(const std::vector<fs::path>& folders, const std::string& file, const std::string& identity,
                  std::string& why) {
    return static_cast<const Table*>(
        LoadableModule::LoadFrom(folders, file, "test_module_entry", kAbi, identity, &Complete, why));
}

class Scratch {
  public:
    Scratch() : _dir(fs::temp_directory_path() / ("polyanka_modules_" + std::to_string(::getpid()))) {
        fs::create_directories(_dir);
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(_dir, ec);
    }
    // A folder with `file` holding the first `keep` bytes of `from`.
    fs::path Cut(const std::string& folder, const fs::path& from, size_t keep) {
        fs::create_directories(_dir / folder);
        std::ifstream in(from, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::ofstream(_dir / folder / from.filename(), std::ios::binary) << bytes.substr(0, keep);
        return _dir / folder;
    }
    fs::path Write(const std::string& folder, const std::string& file, const std::string& text) {
        fs::create_directories(_dir / folder);
        std::ofstream(_dir / folder / file, std::ios::binary) << text;
        return _dir / folder;
    }
    const fs::path& Dir() const { return _dir; }

  private:
    fs::path _dir;
};

TEST(LoadableModule, AModuleOfTheRightBuildAndInterfaceIsLoadedFromTheFirstFolderThatHasIt) {
    std::string why;
    const std::string good = IdentityOf(kModules / "good" / "test_module.so");
    ASSERT_FALSE(good.empty()) << "the stand-in module has no build id";
    // The folder order decides: the stale copy is never reached once the good one is found.
    const Table* t =
        Load({kModules / "nowhere", kModules / "good", kModules / "stale"}, "test_module.so", good, why);
    ASSERT_NE(t, nullptr) << why;
    EXPECT_EQ(t->Abi, kAbi);
    EXPECT_EQ(t->Answer(), 42);
    EXPECT_EQ(Load({kModules / "good"}, "test_module.so", good, why), t) << "one module, loaded once";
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
    const std::string identity = IdentityOf(dir / "opened_module.so");
    LoadableModule::Opened first = LoadableModule::OpenFrom({dir}, "opened_module.so", "test_module_entry",
                                                            kAbi, identity, &Complete, why);
    ASSERT_NE(first.Table, nullptr) << why;
    EXPECT_EQ(static_cast<const Table*>(first.Table)->Answer(), 42);
    LoadableModule::Opened second = LoadableModule::OpenFrom({dir}, "opened_module.so", "test_module_entry",
                                                             kAbi, identity, &Complete, why);
    EXPECT_EQ(second.Table, first.Table) << "the same module";
    EXPECT_TRUE(loaded());
    LoadableModule::Close(first);
    EXPECT_EQ(first.Table, nullptr);
    EXPECT_TRUE(loaded()) << "the second open still holds it";
    LoadableModule::Close(second);
    EXPECT_FALSE(loaded()) << "gone with its last close";
    // A refused one is nothing to close.
    LoadableModule::Opened stale = LoadableModule::OpenFrom(
        {kModules / "stale"}, "test_module.so", "test_module_entry", kAbi, identity, &Complete, why);
    EXPECT_EQ(stale.Table, nullptr);
    EXPECT_FALSE(why.empty());
    LoadableModule::Close(stale);
    fs::remove_all(dir);
}

// Every refusal comes before the module could harm the process: a file cut
// short is never mapped (that was a SIGBUS at start), a module of another
// build never runs (a sanitizer build's runtime ended the program), and a
// table without its functions is never called (a SIGSEGV).
TEST(LoadableModule, RefusalsSayWhy) {
    Scratch scratch;
    const fs::path good = kModules / "good" / "test_module.so";
    const std::string goodId = IdentityOf(good);
    const size_t size = static_cast<size_t>(fs::file_size(good));
    struct Case {
        std::string What;
        std::vector<fs::path> Folders;
        std::string File;
        std::string Identity;
        std::string Says;
    };
    const std::vector<Case> cases{
        {"another build", {kModules / "stale"}, "test_module.so", goodId, "is from another build"},
        {"cut in half", {scratch.Cut("half", good, size / 2)}, "test_module.so", goodId, "is cut short"},
        {"cut by a byte", {scratch.Cut("byte", good, size - 1)}, "test_module.so", goodId, "is cut short"},
        {"emptied", {scratch.Cut("empty", good, 0)}, "test_module.so", goodId, "is empty"},
        {"not an object",
         {scratch.Write("junk", "test_module.so", "not a shared object")},
         "test_module.so",
         goodId,
         "is not a shared object"},
        {"unknown to the program", {kModules / "good"}, "test_module.so", "", "is not known to this program"},
        // Of its own build, so that the checks behind the identity are reached.
        {"another interface",
         {kModules / "stale"},
         "test_module.so",
         IdentityOf(kModules / "stale" / "test_module.so"),
         "is built for interface 6, this program needs 7"},
        {"no entry",
         {kModules / "no_entry"},
         "test_module.so",
         IdentityOf(kModules / "no_entry" / "test_module.so"),
         "has no test_module_entry"},
        {"no functions",
         {kModules / "no_functions"},
         "test_module.so",
         IdentityOf(kModules / "no_functions" / "test_module.so"),
         "lacks functions of its interface"},
        {"missing",
         {kModules / "nowhere"},
         "test_module.so",
         goodId,
         "is not installed (looked in " + (kModules / "nowhere").string()},
        {"no folder", {}, "test_module.so", goodId, "is not installed (looked in no folder)"},
        // A name with a folder in it could reach any file: only bare names are looked up.
        {"a path up", {kModules / "nowhere"}, "../good/test_module.so", goodId, "is not a bare file name"},
        {"a path down", {kModules}, "good/test_module.so", goodId, "is not a bare file name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        std::string why;
        EXPECT_EQ(Load(c.Folders, c.File, c.Identity, why), nullptr);
        EXPECT_NE(why.find(c.Says), std::string::npos) << why;
    }
}

// The identity the program recorded at build time is the one its modules
// have, and stripping a module (as a package build does) keeps it, while
// changing one byte of what is mapped does not.
TEST(LoadableModule, TheRecordedIdentityIsTheModulesOwnAndSurvivesStripping) {
    const fs::path http = fs::path(POLYANKA_BINARY).parent_path() / "polyanka_http.so";
    const std::string recorded = LoadableModule::KnownIdentity("polyanka_http.so");
    ASSERT_FALSE(recorded.empty());
    EXPECT_EQ(IdentityOf(http), recorded);
    EXPECT_EQ(LoadableModule::KnownIdentity("polyanka_other.so"), "");

    Scratch scratch;
    const fs::path copy = scratch.Dir() / "stripped.so";
    fs::copy_file(http, copy);
    if (std::system(("strip --strip-unneeded '" + copy.string() + "' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "no strip here";
    EXPECT_LT(fs::file_size(copy), fs::file_size(http)) << "nothing was stripped";
    EXPECT_EQ(IdentityOf(copy), recorded);

    // One byte of the code changed: the build id is the same, the identity not.
    const auto at = static_cast<std::streamoff>(fs::file_size(copy) / 3);
    std::fstream bytes(copy, std::ios::in | std::ios::out | std::ios::binary);
    bytes.seekg(at);
    char c = 0;
    bytes.read(&c, 1);
    bytes.seekp(at);
    c = static_cast<char>(c ^ 0x5a);
    bytes.write(&c, 1);
    bytes.close();
    EXPECT_EQ(ModuleFile::Inspect(copy).BuildId, ModuleFile::Inspect(http).BuildId);
    EXPECT_NE(IdentityOf(copy), recorded);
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
    const void* t = LoadableModule::Load("test_module.so", "test_module_entry", kAbi, &Complete, why);
    fs::current_path(before);
    EXPECT_EQ(t, nullptr);
    EXPECT_NE(why.find("is not installed"), std::string::npos) << why;
}

}  // namespace
