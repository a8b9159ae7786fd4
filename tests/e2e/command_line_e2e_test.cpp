// The real binary's answers to its command line and to a missing display:
// what goes to standard output, what to standard error, and the exit status.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "tests/support/temp_dir.h"

namespace {

struct Answer {
    int exitCode = -1;
    std::string out, err;
};

// Runs the binary under `env` (prefix of `env -u ...` words) with `args`.
Answer RunWith(const std::string& env, const std::string& args, const std::string& scratch) {
    const std::string errFile = scratch + "/stderr.txt";
    const std::string cmd = "env " + env + " '" + POLYANKA_BINARY + "' " + args + " 2>'" + errFile + "'";
    Answer a;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return a;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) a.out.append(buf, n);
    const int status = ::pclose(p);
    a.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errFile);
    std::ostringstream text;
    text << in.rdbuf();
    a.err = text.str();
    return a;
}

TEST(CommandLineE2E, TheOptionTable) {
    testsupport::TempDir scratch("command_line_e2e");
    const std::string dir = scratch.Path().string();
    const std::string tryHelp = "Try 'polyanka --help' for more information.\n";
    struct Case {
        const char* args;
        int exitCode;
        const char* out;  // a part of standard output ("" for none at all)
        const char* err;  // the whole of standard error
    };
    const Case cases[] = {
        {"--help", 0, "\nTesting and tools:\n", ""},
        {"-h", 0, "Usage: polyanka [OPTION]...\n", ""},
        {"--version", 0, "\nCopyright (C) ", ""},
        {"--vers", 0, "\nLicense: ", ""},
        {"--colour", 2, "", "polyanka: unrecognized option '--colour'\n"},
        {"--size", 2, "", "polyanka: option '--size' requires an argument\n"},
        {"--size=12", 2, "", "polyanka: --size needs WxH, each from 64 to 16384, for example 1280x800\n"},
        {"--fullscreen=1", 2, "", "polyanka: option '--fullscreen' doesn't allow an argument\n"},
        {"--f", 2, "",
         "polyanka: option '--f' is ambiguous; possibilities: '--fullscreen' '--fps' '--frame-stats'\n"},
        {"extra", 2, "", "polyanka: unexpected argument 'extra'\n"},
        // Both spellings of a value reach the game the same.
        {"--headless --automation=- --size=800x600 --cache-dir=none --data-dir=DATA/a", 0, "\"ev\":\"scene\"",
         ""},
        {"--headless --automation - --size 800x600 --cache-dir none --data-dir DATA/b", 0, "\"ev\":\"scene\"",
         ""},
    };
    for (const Case& c : cases) {
        std::string args = c.args;
        if (auto at = args.find("DATA"); at != std::string::npos) args.replace(at, 4, dir);
        const Answer a = RunWith("", args + " </dev/null", dir);
        EXPECT_EQ(a.exitCode, c.exitCode) << c.args;
        if (*c.out)
            EXPECT_NE(a.out.find(c.out), std::string::npos) << c.args << ":\n" << a.out;
        else
            EXPECT_EQ(a.out, "") << c.args;
        // A wrong command line is one line and where to read more, never the whole help.
        const std::string err = c.exitCode == 2 ? std::string(c.err) + tryHelp : c.err;
        EXPECT_EQ(a.err, err) << c.args;
    }
    // The help ends with where to report a problem.
    const Answer help = RunWith("", "--help", dir);
    EXPECT_NE(help.out.find("Report a problem to ", help.out.rfind("\n\n")), std::string::npos);
}

// Without a display the game says so in one line and stops, rather than run
// where nobody can see it.
TEST(CommandLineE2E, NoDisplayIsOneLineAndExitOne) {
    testsupport::TempDir scratch("no_display_e2e");
    const std::string dir = scratch.Path().string();
    struct Case {
        const char* env;
        const char* err;
    };
    const Case cases[] = {
        {"-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER",
         "polyanka: no display: set DISPLAY or WAYLAND_DISPLAY, or use --headless\n"},
        {"-u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=",
         "polyanka: no display: set DISPLAY or WAYLAND_DISPLAY, or use --headless\n"},
        // A display that is named but not there. SDL's attempt leaves an
        // allocation of libdbus behind, as every window run does (see
        // kNoLeakCheckInWindows): no leak check for this one.
        {"-u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=/nonexistent/socket:0 ASAN_OPTIONS=detect_leaks=0",
         "polyanka: no display: DISPLAY=/nonexistent/socket:0 cannot be opened (x11 not available); set "
         "DISPLAY or "
         "WAYLAND_DISPLAY, or use --headless\n"},
    };
    for (const Case& c : cases) {
        for (const char* automation : {"", "--automation -"}) {
            const Answer a = RunWith(
                c.env, std::string(automation) + " --cache-dir none --data-dir '" + dir + "/data' </dev/null",
                dir);
            EXPECT_EQ(a.exitCode, 1) << c.env << " " << automation;
            EXPECT_EQ(a.err, c.err) << c.env << " " << automation;
        }
    }
    // --headless needs no display.
    const Answer headless =
        RunWith("-u DISPLAY -u WAYLAND_DISPLAY",
                "--headless --automation - --cache-dir none --data-dir '" + dir + "/h' </dev/null", dir);
    EXPECT_EQ(headless.exitCode, 0);
}

}  // namespace
