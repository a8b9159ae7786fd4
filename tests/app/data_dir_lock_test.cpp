#include "app/data_dir_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>

#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using app::DataDirLock;

TEST(DataDirLock, OneHolderAtATimeAndTheNextOnceItIsGone) {
    testsupport::TempDir dir("lock_holders");
    auto first = std::make_unique<DataDirLock>();
    ASSERT_EQ(first->Acquire(dir.Path()), DataDirLock::Result::Held);
    DataDirLock second;
    EXPECT_EQ(second.Acquire(dir.Path()), DataDirLock::Result::InUse);
    first.reset();
    EXPECT_EQ(second.Acquire(dir.Path()), DataDirLock::Result::Held);
}

// A lock file left by a run as another user is held through a read-only
// descriptor: it keeps a second game out just as well. (Root writes any file,
// so there the file is only read-only in name; the outcome is the same.)
TEST(DataDirLock, ALockFileThatCannotBeWrittenIsHeldAllTheSame) {
    testsupport::TempDir dir("lock_readonly");
    std::ofstream(dir.Path() / DataDirLock::FileName) << "";
    ::chmod((dir.Path() / DataDirLock::FileName).c_str(), 0444);
    DataDirLock first, second;
    EXPECT_EQ(first.Acquire(dir.Path()), DataDirLock::Result::Held);
    EXPECT_EQ(second.Acquire(dir.Path()), DataDirLock::Result::InUse);
}

// What sits under the lock's name is never followed, created elsewhere, or
// waited on; the folder cannot be held then, and the reason says why.
TEST(DataDirLock, ALinkAPipeOrAFolderUnderItsNameCannotBeHeld) {
    testsupport::TempDir dir("lock_strange");
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* says;
    };
    const Case cases[] = {
        {"a link to nothing", [&](const fs::path& p) { fs::create_symlink(dir.Path() / "made", p); },
         "is a link"},
        {"a named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         "is not a plain file"},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = dir.Path() / c.what;
        fs::create_directories(folder);
        c.make(folder / DataDirLock::FileName);
        DataDirLock lock;
        std::string why;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(lock.Acquire(folder, &why), DataDirLock::Result::Unavailable);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        EXPECT_NE(why.find(c.says), std::string::npos) << why;
    }
    EXPECT_FALSE(fs::exists(dir.Path() / "made")) << "the link's target was made";
}

}  // namespace
