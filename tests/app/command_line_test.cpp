/*
 * Checks app::ParseCommandLine through the fields of the CommandLine it returns, and the wording
 * and layout of the usage, error and version texts. Each case builds an argument list with the
 * program's name in front and parses it afresh, so nothing carries over between cases. An accepted
 * line leaves the error field empty; a refused one is recognised by the text in that field.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The program's name takes index 0 as it does in main, so the options start at 1. Unlike main's
// argv, no null pointer follows the last argument, so argc is the only bound the parser may rely
// on.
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
    // Matching is case-sensitive, hence GPU, and an empty value is refused instead of being read
    // as the default. The message has to name the option, so that the user knows which value was
    // wrong.
    for (const char* bad : {"opengl", "GPU", ""})
        EXPECT_NE(Parse({"--renderer", bad}).error.find("--renderer"), std::string::npos) << bad;
    EXPECT_FALSE(Parse({"--renderer"}).error.empty()) << "a value is needed";
    EXPECT_NE(app::UsageText().find("--renderer=auto|gpu|software"), std::string::npos);
}

TEST(CommandLine, TheCacheDirIsAFolderOrNoneAndTheDefaultWhenNotGiven) {
    EXPECT_EQ(Parse({}).cacheDir, "") << "the default folder";
    // The text must be stored unchanged: none stays a plain word in cacheDir, which the reader of
    // the field has to tell from a folder's name, and a relative path is not made absolute.
    for (const char* dir : {"none", "/tmp/pictures", "relative/dir"}) {
        app::CommandLine cl = Parse({"--cache-dir", dir});
        EXPECT_EQ(cl.cacheDir, dir);
        EXPECT_TRUE(cl.error.empty()) << cl.error;
    }
    // An empty value has to be an error, because an empty cacheDir already means that the option
    // was not given.
    EXPECT_NE(Parse({"--cache-dir", ""}).error.find("--cache-dir"), std::string::npos);
    EXPECT_NE(Parse({"--cache-dir="}).error.find("--cache-dir"), std::string::npos)
        << "an empty value after '='";
    EXPECT_FALSE(Parse({"--cache-dir"}).error.empty()) << "a value is needed";
    EXPECT_NE(app::UsageText().find("--cache-dir=DIR|none"), std::string::npos);
}

// A value after '=' or as the next argument, and any unambiguous beginning
// of a long option, mean the same.
TEST(CommandLine, ValuesAndShortenedNamesFollowGnuConventions) {
    // All the fields are compared for each case, so a row also spells out the defaults for
    // whatever its arguments leave alone: 1920 by 1080, empty strings and fullscreen off.
    struct Case {
        std::vector<const char*> args;
        int width, height;
        std::string dataDir, automation;
        bool fullscreen;
    };
    // The third row combines two allowances: --si is enough to mean --size, and a capital X
    // separates the numbers as well as a small one.
    const Case cases[] = {
        {{"--size=800x600"}, 800, 600, "", "", false},
        {{"--size", "800x600"}, 800, 600, "", "", false},
        {{"--si=640X480"}, 640, 480, "", "", false},
        {{"--data-dir=/tmp/a=b"}, 1920, 1080, "/tmp/a=b", "", false},  // only the first '=' splits
        {{"--data", "/x"}, 1920, 1080, "/x", "", false},
        {{"--automation", "-"}, 1920, 1080, "", "-", false},  // "-" is a value, not an option
        {{"--automation=-", "--full"}, 1920, 1080, "", "-", true},
        {{"--fullscreen", "--size=1280x800", "--size", "1024x768"}, 1024, 768, "", "", true},  // the last
                                                                                               // wins
    };
    for (const Case& c : cases) {
        std::vector<const char*> argv{"polyanka"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        const app::CommandLine cl = app::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
        const std::string what = c.args.front();
        EXPECT_EQ(cl.error, "") << what;
        EXPECT_EQ(cl.width, c.width) << what;
        EXPECT_EQ(cl.height, c.height) << what;
        EXPECT_EQ(cl.dataDir, c.dataDir) << what;
        EXPECT_EQ(cl.automation, c.automation) << what;
        EXPECT_EQ(cl.fullscreen, c.fullscreen) << what;
    }
    // Only the first of an option's three values can follow the '='; the other two are taken from
    // the next arguments, and the middle one becomes a number.
    const app::CommandLine picture = Parse({"--render-picture=icon.svg", "48", "out.png"});
    EXPECT_EQ(picture.error, "");
    EXPECT_EQ(picture.renderPicture, "icon.svg");
    EXPECT_EQ(picture.renderPictureSize, 48);
    EXPECT_EQ(picture.renderPictureOut, "out.png");
}

// One line that says what is wrong, in GNU's words where GNU has them; the
// parser stops there.
TEST(CommandLine, AWrongCommandLineIsOneLineNamingTheFault) {
    struct Case {
        std::vector<const char*> args;
        const char* error;
    };
    // Some rows guard against a plausible misreading. The width 99999999999 does not fit a 32-bit
    // int, so it must be refused and not wrap into range. The -1 after --seed is taken as its
    // value, so the complaint is about the number and not about an unknown option.
    const Case cases[] = {
        {{"--colour"}, "unrecognized option '--colour'"},
        {{"--f"}, "option '--f' is ambiguous; possibilities: '--fullscreen' '--fps' '--frame-stats'"},
        {{"--fullscreen=yes"}, "option '--fullscreen' doesn't allow an argument"},
        {{"--size"}, "option '--size' requires an argument"},
        {{"--render-picture", "a.svg", "48"}, "option '--render-picture' requires 3 arguments"},
        {{"-x"}, "invalid option -- 'x'"},
        {{"game"}, "unexpected argument 'game'"},
        {{"-"}, "unexpected argument '-'"},
        {{"--size=big"}, "--size needs WxH, each from 64 to 16384, for example 1280x800"},
        {{"--size", "99999999999x600"}, "--size needs WxH, each from 64 to 16384, for example 1280x800"},
        {{"--fps=0"}, "--fps needs a number from 1 to 1000"},
        {{"--seed", "-1"}, "--seed needs a non-negative whole number"},
        {{"--render-picture", "a.svg", "0", "b.png"}, "--render-picture needs a size from 1 to 4096"},
        {{"--unknown", "--help"}, "unrecognized option '--unknown'"},
    };
    for (const Case& c : cases) {
        std::vector<const char*> argv{"polyanka"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        const app::CommandLine cl = app::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(cl.error, c.error) << c.args.front();
        EXPECT_FALSE(cl.help) << "parsing stopped at the fault";
    }
    // The error field holds the bare message; the program's name, the hint and the line ends are
    // added only here.
    EXPECT_EQ(app::UsageErrorText("unrecognized option '--colour'"),
              "polyanka: unrecognized option '--colour'\nTry 'polyanka --help' for more information.\n");
}

TEST(CommandLine, HelpAndVersionAreActedOnWhereTheyStand) {
    EXPECT_TRUE(Parse({"-h"}).help);
    EXPECT_TRUE(Parse({"--hel"}).help);
    // --he fits both --help and --headless, and the one more letter in --hel settles it.
    EXPECT_EQ(Parse({"--he"}).error, "option '--he' is ambiguous; possibilities: '--help' '--headless'");
    const app::CommandLine helpFirst = Parse({"--help", "--no-such-thing"});
    EXPECT_TRUE(helpFirst.help);
    EXPECT_EQ(helpFirst.error, "") << "what comes after --help is not read";
    // --size=1 is not in the WxH form, so the version flag must be set before the parser could
    // reach it.
    EXPECT_TRUE(Parse({"--version", "--size=1"}).version);
    EXPECT_EQ(Parse({"--help=1"}).error, "option '--help' doesn't allow an argument");
}

// The player's options come first, the ones for tests and tools under their
// own heading, every option once, and the text ends with where to report a
// problem; no line is wider than a terminal.
TEST(CommandLine, TheHelpPutsThePlayersOptionsFirst) {
    const std::string help = app::UsageText();
    // The newlines on both sides make the search match the heading as a whole line, not the same
    // words inside a description.
    const size_t options = help.find("\nOptions:\n");
    const size_t testing = help.find("\nTesting and tools:\n");
    ASSERT_NE(options, std::string::npos);
    ASSERT_NE(testing, std::string::npos);
    EXPECT_LT(options, testing);
    for (const char* player : {"--fullscreen", "--size=WxH", "--data-dir=DIR", "--cache-dir=DIR|none",
                               "--config=FILE", "--assets=DIR", "-h, --help", "--version"}) {
        // A missing option fails too: find then returns npos, the largest size_t, which is not
        // below testing.
        const size_t at = help.find(player);
        EXPECT_TRUE(at > options && at < testing) << player;
        EXPECT_EQ(help.find(player, at + 1), std::string::npos) << player << " listed once";
    }
    for (const char* tool :
         {"--headless", "--automation=FILE|-", "--seed=N", "--fps=N", "--clock=ISO8601", "--frame-stats=FILE",
          "--cast-sheet=FILE.png", "--intro-frames=DIR", "--render-picture FILE SIZE OUT.png"})
        EXPECT_GT(help.find(std::string("\n      ") + tool), testing) << tool;
    const size_t report = help.find("Report a problem to ");
    ASSERT_NE(report, std::string::npos);
    EXPECT_GT(report, testing);
    EXPECT_EQ(help.find("\n\n", report), std::string::npos) << "the report closes the text";
    EXPECT_EQ(help.find("example."), std::string::npos) << "no made-up address";
    EXPECT_EQ(help.back(), '\n');
    // Walks the text line by line. The newline is not counted, so a line may hold 79 characters,
    // one fewer than an 80-column terminal shows.
    for (size_t start = 0; start < help.size();) {
        const size_t end = help.find('\n', start);
        EXPECT_LE(end - start, 79u) << help.substr(start, end - start);
        start = end + 1;
    }
}

TEST(CommandLine, TheVersionSaysWhoHoldsTheGameAndUnderWhichLicence) {
    const std::string version = app::VersionText();
    // rfind from position 0 can match only at the very start, which makes this a test of the
    // beginning: the name and version come first, with nothing after them on that line.
    EXPECT_EQ(version.rfind(std::string("polyanka ") + POLYANKA_VERSION + "\n", 0), 0u);
    EXPECT_NE(version.find("\nCopyright (C) "), std::string::npos);
    EXPECT_NE(version.find("\nLicense: "), std::string::npos);
}

}  // namespace
