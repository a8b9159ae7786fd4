/*
 * Turns the program's arguments into a CommandLine value and holds the help text. ParseCommandLine
 * walks the arguments once, takes an option's values from the words after it, and stops at the
 * first mistake, which it describes in the error field. Fields set before the mistake keep their
 * values, so a caller has to look at error before using the rest. Paths are stored as given,
 * without checking that they exist, while sizes and counts are range-checked before they are
 * narrowed to int.
 */
#include "app/command_line.h"

#include <charconv>
#include <cstdio>
#include <cstring>

namespace app {

// Option names and defaults are repeated here by hand: the names come from ParseCommandLine, and
// 60 fps and 1920x1080 from CommandLine. A change there needs the same change here.
const char* UsageText() {
    return "Usage: polyanka [options]\n"
           "\n"
           "Educational mini-games for pre-school children.\n"
           "\n"
           "Options:\n"
           "  --help                 show this text and exit\n"
           "  --version              print the version and exit\n"
           "  --fullscreen           start in full screen (F11 toggles)\n"
           "  --size WxH             window or screen size in pixels (default 1920x1080 headless,\n"
           "                         1280x800 in a window)\n"
           "  --data-dir DIR         persistent data directory (default $XDG_DATA_HOME/polyanka)\n"
           "  --cache-dir DIR|none   rasterised pictures kept between runs (default\n"
           "                         $XDG_CACHE_HOME/polyanka or ~/.cache/polyanka); none: no cache\n"
           "  --config FILE          deployment settings file (see README)\n"
           "  --assets DIR           assets folder (default: the one the game was built with)\n"
           "  --headless             no window and no audio device; time advances by script\n"
           "  --automation FILE|-    drive the game by a script (see the automation protocol)\n"
           "  --seed N               seed every random draw\n"
           "  --fps N                frames per second of headless time (default 60)\n"
           "  --clock ISO8601        wall clock at start, headless only (e.g. 2024-05-31T08:05:09Z)\n"
           "  --cast-sheet FILE.png  render every character in every animation into one picture\n"
           "  --intro-frames DIR     render the start-up film as DIR/frame_0000.png ... at --fps and --size\n"
           "  --render-picture FILE SIZE OUT.png\n"
           "                         rasterise a picture at SIZE x SIZE pixels into a PNG\n"
           "  --renderer auto|gpu|software\n"
           "                         window only: auto (default) draws in software when OpenGL\n"
           "                         is itself emulated on the processor (llvmpipe, softpipe)\n"
           "  --frame-stats FILE     window only: at exit write frame times (median and 99th\n"
           "                         percentile of the interval between frames, drawing time)\n"
           "                         and the time to the first frame, as JSON\n";
}

namespace {
// The whole text must be a number: "", "12px", " 12" and "+12" all fail, and so does a value too
// large for long long.
bool ParseInt(const char* s, long long& out) {
    const char* end = s + std::strlen(s);
    auto r = std::from_chars(s, end, out);
    return r.ec == std::errc() && r.ptr == end;
}

// "WxH" with both sides within [lo, hi]. Parsed in 64 bits with the whole
// text checked, so a side that does not fit an int is refused, not wrapped.
bool ParseSize(const char* s, int lo, int hi, int& w, int& h) {
    const char* end = s + std::strlen(s);
    long long a = 0, b = 0;
    // For "1280x800" this stops at the x with a = 1280, and the second call reads 800 from the
    // character after it. "1280x" fails there because no digits follow.
    auto r = std::from_chars(s, end, a);
    if (r.ec != std::errc() || r.ptr == end || (*r.ptr != 'x' && *r.ptr != 'X')) return false;
    auto r2 = std::from_chars(r.ptr + 1, end, b);
    if (r2.ec != std::errc() || r2.ptr != end) return false;
    // Checked before the casts, which also catches negative sides. On any failure w and h are left
    // as they were.
    if (a < lo || a > hi || b < lo || b > hi) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}
}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
    CommandLine cl;
    // Takes the next argument as the value and moves i onto it, so the loop does not read it as an
    // option. Whatever stands there is taken: in "--seed --headless" the second word becomes the
    // seed's text and then fails as a number. With no argument left, it sets error and returns
    // null.
    auto need = [&](int& i, const char* opt) -> const char* {
        if (i + 1 >= argc) {
            cl.error = std::string("missing value after ") + opt;
            return nullptr;
        }
        return argv[++i];
    };
    // The test on error ends the loop at the first mistake, so a later one cannot replace its
    // message. When an option is repeated, the last value wins.
    for (int i = 1; i < argc && cl.error.empty(); ++i) {
        std::string a = argv[i];
        const char* v = nullptr;
        long long n = 0;
        // Help and version do not end the parsing, so "--help --bogus" sets both help and error.
        if (a == "--help" || a == "-h")
            cl.help = true;
        else if (a == "--version")
            cl.version = true;
        else if (a == "--headless")
            cl.headless = true;
        else if (a == "--fullscreen")
            cl.fullscreen = true;
        else if (a == "--automation") {
            // Assigns v and then tests it: on null the error is already set and the field stays as
            // it was. The options below follow the same pattern.
            if ((v = need(i, "--automation"))) cl.automation = v;
        } else if (a == "--data-dir") {
            if ((v = need(i, "--data-dir"))) cl.dataDir = v;
        } else if (a == "--cache-dir") {
            if ((v = need(i, "--cache-dir"))) {
                cl.cacheDir = v;
                // An empty cacheDir stands for the default folder, so an empty value given on
                // purpose is refused instead of being taken for the default.
                if (cl.cacheDir.empty()) cl.error = "--cache-dir needs a folder, or none";
            }
        } else if (a == "--config") {
            if ((v = need(i, "--config"))) cl.configFile = v;
        } else if (a == "--assets") {
            if ((v = need(i, "--assets"))) cl.assetsDir = v;
        } else if (a == "--clock") {
            if ((v = need(i, "--clock"))) cl.clock = v;
        } else if (a == "--cast-sheet") {
            if ((v = need(i, "--cast-sheet"))) cl.castSheet = v;
        } else if (a == "--intro-frames") {
            if ((v = need(i, "--intro-frames"))) cl.introFrames = v;
        } else if (a == "--render-picture") {
            const char* size = nullptr;
            const char* out = nullptr;
            // The three values are read from left to right, and && stops at the first one missing.
            // The fields are stored together, once the size has passed its check.
            if ((v = need(i, "--render-picture")) && (size = need(i, "--render-picture")) &&
                (out = need(i, "--render-picture"))) {
                if (ParseInt(size, n) && n >= 1 && n <= 4096) {
                    cl.renderPicture = v;
                    cl.renderPictureSize = static_cast<int>(n);
                    cl.renderPictureOut = out;
                } else {
                    cl.error = "--render-picture needs a size from 1 to 4096";
                }
            }
        } else if (a == "--renderer") {
            if ((v = need(i, "--renderer"))) {
                // Copied into a string so that == compares the text and not the pointers.
                std::string r = v;
                if (r == "auto" || r == "gpu" || r == "software")
                    cl.renderer = r;
                else
                    cl.error = "--renderer needs auto, gpu or software";
            }
        } else if (a == "--frame-stats") {
            if ((v = need(i, "--frame-stats"))) cl.frameStats = v;
        } else if (a == "--seed") {
            if ((v = need(i, "--seed"))) {
                // n is signed, so the largest seed is 9223372036854775807 although the field is
                // unsigned. A seed of 0 still differs from none, which leaves the optional empty.
                if (ParseInt(v, n) && n >= 0)
                    cl.seed = static_cast<unsigned long long>(n);
                else
                    cl.error = "--seed needs a non-negative whole number";
            }
        } else if (a == "--fps") {
            if ((v = need(i, "--fps"))) {
                // The lower bound keeps a zero frame rate out of later divisions.
                if (ParseInt(v, n) && n >= 1 && n <= 1000)
                    cl.fps = static_cast<int>(n);
                else
                    cl.error = "--fps needs a number from 1 to 1000";
            }
        } else if (a == "--size") {
            if ((v = need(i, "--size"))) {
                int w = 0, h = 0;
                if (ParseSize(v, 64, 16384, w, h)) {
                    cl.width = w;
                    cl.height = h;
                    // Tells a size that was asked for from the default one; MakeBackend passes
                    // width and height to a window only when this is set.
                    cl.sizeGiven = true;
                } else {
                    cl.error = "--size needs WxH, each from 64 to 16384, for example 1280x800";
                }
            }
        } else {
            // Plain words without dashes end up here too, and so does "--fps=30", since a value
            // must be an argument of its own.
            cl.error = "unknown option " + a;
        }
    }
    return cl;
}

}  // namespace app
