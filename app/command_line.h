#pragma once

#include <optional>
#include <string>

namespace app {

struct CommandLine {
    bool headless = false;
    std::string automation;  // script path or "-" for standard input; empty: none
    std::string dataDir;
    // Rasterised pictures kept between runs: empty for the default folder,
    // "none" for no disk cache.
    std::string cacheDir;
    std::string configFile;
    // The browser's deployment.json is the host's, not the player's choice:
    // one the game cannot read is reported and the shipped values are kept,
    // where a --config file that cannot be used stops the game.
    bool configMayFail = false;
    std::optional<unsigned long long> seed;
    int fps = 60;
    std::string clock;  // ISO 8601 start of the wall clock (headless)
    int width = 1920, height = 1080;
    bool sizeGiven = false;
    bool fullscreen = false;
    bool help = false;
    bool version = false;
    std::string assetsDir;
    std::string castSheet;          // render the cast into this PNG and exit
    std::string introFrames;        // render the start-up film's frames into this folder and exit
    std::string frameStats;         // window only: frame times written here at exit
    std::string renderer = "auto";  // window only: auto, gpu or software
    // Rasterise a picture to PNG at a square size and exit (the icon sizes).
    std::string renderPicture, renderPictureOut;
    int renderPictureSize = 0;
    std::string error;  // set when the arguments cannot be used: one line, no program name
};

// GNU conventions: a value after "=" or as the next argument, a long option
// shortened to any unambiguous beginning, --help and --version acted on as
// soon as they are met. Parsing stops at the first error.
CommandLine ParseCommandLine(int argc, const char* const* argv);
// --help: the player's options, then those for testing and tools under their
// own heading, then where to report a problem.
std::string UsageText();
// --version: the version, the copyright and the licence.
std::string VersionText();
// What a wrong command line prints: the error and where to read more.
std::string UsageErrorText(const std::string& error);

}  // namespace app
