#include "app/command_line.h"

#include <gtest/gtest.h>

namespace {

app::CommandLine Parse(std::initializer_list<const char*> args) {
    std::vector<const char*> argv{"polyanka"};
    argv.insert(argv.end(), args);
    return app::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLine, TheRendererIsAutoUnlessOneOfTheOthersIsAskedFor) {
    EXPECT_EQ(Parse({}).renderer, "auto");
    for (const char* r : {"auto", "gpu", "software"}) {
        app::CommandLine cl = Parse({"--renderer", r});
        EXPECT_EQ(cl.renderer, r);
        EXPECT_TRUE(cl.error.empty()) << cl.error;
    }
    for (const char* bad : {"opengl", "GPU", ""})
        EXPECT_NE(Parse({"--renderer", bad}).error.find("--renderer"), std::string::npos) << bad;
    EXPECT_FALSE(Parse({"--renderer"}).error.empty()) << "a value is needed";
    EXPECT_NE(std::string(app::UsageText()).find("--renderer auto|gpu|software"), std::string::npos);
}

TEST(CommandLine, TheCacheDirIsAFolderOrNoneAndTheDefaultWhenNotGiven) {
    EXPECT_EQ(Parse({}).cacheDir, "") << "the default folder";
    for (const char* dir : {"none", "/tmp/pictures", "relative/dir"}) {
        app::CommandLine cl = Parse({"--cache-dir", dir});
        EXPECT_EQ(cl.cacheDir, dir);
        EXPECT_TRUE(cl.error.empty()) << cl.error;
    }
    EXPECT_NE(Parse({"--cache-dir", ""}).error.find("--cache-dir"), std::string::npos);
    EXPECT_FALSE(Parse({"--cache-dir"}).error.empty()) << "a value is needed";
    EXPECT_NE(std::string(app::UsageText()).find("--cache-dir DIR|none"), std::string::npos);
}

}  // namespace
