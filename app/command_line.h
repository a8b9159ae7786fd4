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
    std::string error;  // set when the arguments cannot be used
};

CommandLine ParseCommandLine(int argc, const char* const* argv);
const char* UsageText();

}  // namespace app
