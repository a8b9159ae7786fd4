/*
 * Turns the program's arguments into a CommandLine and writes the help, version and error texts.
 * One table of options serves both sides: ParseCommandLine looks an option up, gathers its values
 * and calls its setter, and UsageText lists the same entries, so a new entry is parsed and
 * documented together. Setters check a value before storing it and answer with an error text,
 * empty when all went well. The first error ends the parsing and stays in the result; nothing is
 * printed here, the caller gets strings.
 */
#include "app/command_line.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <functional>
#include <string_view>
#include <vector>

#ifndef POLYANKA_VERSION
// The build may define these texts; the defaults apply only where it does not. Each must be a
// string literal, since the functions below join them to std::string.
#define POLYANKA_VERSION "0"
#endif
#ifndef POLYANKA_COPYRIGHT
#define POLYANKA_COPYRIGHT "The Polyanka team"
#endif
#ifndef POLYANKA_LICENSE_TEXT
#define POLYANKA_LICENSE_TEXT ""
#endif
#ifndef POLYANKA_BUG_REPORT
#define POLYANKA_BUG_REPORT ""
#endif
#ifndef POLYANKA_BUG_REPORT_NONE
#define POLYANKA_BUG_REPORT_NONE ""
#endif

namespace app {

namespace {

// The whole text must be a number: "12a", "+5" and an empty text are refused, as is a value beyond
// 64 bits, and `out` then keeps what it held.
bool ParseInt(const std::string& s, long long& out) {
    const char* end = s.data() + s.size();
    auto r = std::from_chars(s.data(), end, out);
    return r.ec == std::errc() && r.ptr == end;
}

// "WxH" with both sides within [lo, hi]. Parsed in 64 bits with the whole
// text checked, so a side that does not fit an int is refused, not wrapped.
bool ParseSize(const std::string& s, int lo, int hi, int& w, int& h) {
    const char* end = s.data() + s.size();
    long long a = 0, b = 0;
    auto r = std::from_chars(s.data(), end, a);
    // The end is tested before the character is read, so "1280" without a second side is refused
    // without looking past the text.
    if (r.ec != std::errc() || r.ptr == end || (*r.ptr != 'x' && *r.ptr != 'X')) return false;
    auto r2 = std::from_chars(r.ptr + 1, end, b);
    if (r2.ec != std::errc() || r2.ptr != end) return false;
    // Negative numbers do parse, and are stopped here by the lower limit. w and h are written only
    // once both sides have passed: "1280x800" gives 1280 and 800, while "1280x9" with a lower
    // limit of 64 changes neither.
    if (a < lo || a > hi || b < lo || b > hi) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

using Values = std::vector<std::string>;
// Stores the option's values; an error text when they cannot be used.
using Setter = std::function<std::string(CommandLine&, const Values&)>;

// ValueCount is a promise to the setter: it is called with exactly that many values, so it may
// index them without checking. An entry whose setter reads more than its ValueCount would read
// past the vector.
struct Option {
    const char* Name;   // without the leading "--"
    char Short;         // 0: none
    int ValueCount;     // 0 for a flag
    const char* Value;  // how --help names the values
    const char* Help;   // one line, wrapped by --help
    bool Testing;       // listed under "Testing and tools"
    Setter Set;
};

// The member pointer is copied into the returned setter, which outlives this call. Any text is
// accepted, also an empty one as in "--config=", so options with rules of their own need their own
// setter.
Setter Text(std::string CommandLine::*field) {
    return [field](CommandLine& cl, const Values& v) {
        cl.*field = v[0];
        return std::string();
    };
}
Setter Flag(bool CommandLine::*field) {
    return [field](CommandLine& cl, const Values&) {
        cl.*field = true;
        return std::string();
    };
}

// Built on the first call and constant afterwards, so the Option pointers that FindLong and
// FindShort return stay valid. The order here is the order within each section of the help.
const std::vector<Option>& Table() {
    static const std::vector<Option> options = {
        {"fullscreen", 0, 0, nullptr, "start in full screen (F11 toggles)", false,
         Flag(&CommandLine::fullscreen)},
        {"size", 0, 1, "WxH",
         "window size in pixels (default: the size it had last time, or the largest that fits the screen); "
         "with --headless the screen's (default 1920x1080)",
         false,
         [](CommandLine& cl, const Values& v) -> std::string {
             int w = 0, h = 0;
             if (!ParseSize(v[0], 64, 16384, w, h))
                 return "--size needs WxH, each from 64 to 16384, for example 1280x800";
             cl.width = w;
             cl.height = h;
             // Separates a size that was asked for from the defaults: for a window, MakeBackend
             // uses width and height only when this is set, while headless uses them either way.
             cl.sizeGiven = true;
             return "";
         }},
        {"renderer", 0, 1, "auto|gpu|software",
         "auto (default) draws in software when there is no graphics device or OpenGL is itself emulated on "
         "the processor (llvmpipe, softpipe)",
         false,
         [](CommandLine& cl, const Values& v) -> std::string {
             if (v[0] != "auto" && v[0] != "gpu" && v[0] != "software")
                 return "--renderer needs auto, gpu or software";
             cl.renderer = v[0];
             return "";
         }},
        {"data-dir", 0, 1, "DIR",
         "settings, the window's place and the analytics cache (default $XDG_DATA_HOME/polyanka)", false,
         Text(&CommandLine::dataDir)},
        {"cache-dir", 0, 1, "DIR|none",
         "rasterised pictures kept between runs (default $XDG_CACHE_HOME/polyanka or ~/.cache/polyanka); "
         "none: no cache",
         false,
         [](CommandLine& cl, const Values& v) -> std::string {
             // "--cache-dir=" gives an empty value, which is refused; the word none is stored as
             // it stands.
             if (v[0].empty()) return "--cache-dir needs a folder, or none";
             cl.cacheDir = v[0];
             return "";
         }},
        {"config", 0, 1, "FILE", "deployment settings that override the shipped ones", false,
         Text(&CommandLine::configFile)},
        {"assets", 0, 1, "DIR", "the game's pictures and sounds (default: the installed ones)", false,
         Text(&CommandLine::assetsDir)},
        {"help", 'h', 0, nullptr, "show this text and exit", false, Flag(&CommandLine::help)},
        {"version", 0, 0, nullptr, "print the version and exit", false, Flag(&CommandLine::version)},

        {"headless", 0, 0, nullptr, "no window and no sound device; time advances by script", true,
         Flag(&CommandLine::headless)},
        {"automation", 0, 1, "FILE|-", "drive the game by a script (see the automation protocol)", true,
         Text(&CommandLine::automation)},
        {"seed", 0, 1, "N", "seed every random draw", true,
         [](CommandLine& cl, const Values& v) -> std::string {
             long long n = 0;
             // Parsed as a signed number, so "-1" is refused here instead of turning into a huge
             // unsigned seed. The largest seed is therefore 9223372036854775807.
             if (!ParseInt(v[0], n) || n < 0) return "--seed needs a non-negative whole number";
             cl.seed = static_cast<unsigned long long>(n);
             return "";
         }},
        {"fps", 0, 1, "N", "frames per second of headless time (default 60)", true,
         [](CommandLine& cl, const Values& v) -> std::string {
             long long n = 0;
             if (!ParseInt(v[0], n) || n < 1 || n > 1000) return "--fps needs a number from 1 to 1000";
             cl.fps = static_cast<int>(n);
             return "";
         }},
        {"clock", 0, 1, "ISO8601", "wall clock at start, headless only (e.g. 2024-05-31T08:05:09Z)", true,
         Text(&CommandLine::clock)},
        {"frame-stats", 0, 1, "FILE",
         "window only: at exit write frame times (median and 99th percentile of the interval between frames, "
         "drawing time) and the time to the first frame, as JSON",
         true, Text(&CommandLine::frameStats)},
        {"cast-sheet", 0, 1, "FILE.png", "render every character in every animation into one picture", true,
         Text(&CommandLine::castSheet)},
        {"intro-frames", 0, 1, "DIR",
         "render the start-up film as DIR/frame_0000.png ... at --fps and --size", true,
         Text(&CommandLine::introFrames)},
        {"render-picture", 0, 3, "FILE SIZE OUT.png", "rasterise a picture at SIZE x SIZE pixels into a PNG",
         true,
         [](CommandLine& cl, const Values& v) -> std::string {
             long long n = 0;
             // The size is the second of the three values. It is checked before the first field is
             // stored, so a refused size leaves the CommandLine as it was.
             if (!ParseInt(v[1], n) || n < 1 || n > 4096)
                 return "--render-picture needs a size from 1 to 4096";
             cl.renderPicture = v[0];
             cl.renderPictureSize = static_cast<int>(n);
             cl.renderPictureOut = v[2];
             return "";
         }},
    };
    return options;
}

// The option a long name (or an unambiguous beginning of one) means; null
// with `error` set when none or several do.
const Option* FindLong(std::string_view name, std::string& error) {
    // Collects the options that begin with the given name. "hel" means help, but "he" fits both
    // help and headless and is refused with the two listed. An empty name, as in "--=x", begins
    // each name and so is ambiguous as well.
    std::vector<const Option*> starts;
    for (const Option& o : Table()) {
        // An exact name wins at once, so an option stays reachable even if its name is also the
        // beginning of a longer one.
        if (name == o.Name) return &o;
        if (std::string_view(o.Name).substr(0, name.size()) == name) starts.push_back(&o);
    }
    if (starts.size() == 1) return starts[0];
    if (starts.empty()) {
        error = "unrecognized option '--" + std::string(name) + "'";
    } else {
        error = "option '--" + std::string(name) + "' is ambiguous; possibilities:";
        for (const Option* o : starts) error += std::string(" '--") + o->Name + "'";
    }
    return nullptr;
}

// Words into lines of at most `width` characters (a longer word stands alone).
std::vector<std::string> Wrap(std::string_view text, size_t width) {
    // Starts with one empty line, so an empty text still gives one line and back() is valid from
    // the start.
    std::vector<std::string> lines(1);
    size_t pos = 0;
    while (pos < text.size()) {
        // Without a further space, find gives npos and min cuts it to the end of the text; pos
        // then passes the end and the loop stops.
        const size_t end = std::min(text.find(' ', pos), text.size());
        const std::string_view word = text.substr(pos, end - pos);
        pos = end + 1;
        // Two spaces in a row give an empty word, which is skipped, so they shrink to one.
        if (word.empty()) continue;
        // The 1 is the joining space. At width 10, "start in" has 8 characters and adding "full"
        // would make 13, so a new line begins. An empty line takes its word whatever the length,
        // which keeps a long word from leaving a blank line before it.
        if (!lines.back().empty() && lines.back().size() + 1 + word.size() > width) lines.emplace_back();
        if (!lines.back().empty()) lines.back() += ' ';
        lines.back() += word;
    }
    return lines;
}

// Options without a short form hold 0, which cannot match, because an argument's characters end
// before its terminating zero.
const Option* FindShort(char c) {
    for (const Option& o : Table())
        if (o.Short == c) return &o;
    return nullptr;
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
    CommandLine cl;
    // Parsing stops at the first error and also right after help or version, so "--help --bogus"
    // shows the help, while "--bogus --help" reports the error.
    for (int i = 1; i < argc && cl.error.empty() && !cl.help && !cl.version; ++i) {
        const std::string arg = argv[i];
        const Option* option = nullptr;
        std::string shownName;  // as the messages name it
        Values values;
        // A bare "--" is too short for this branch and is refused as an unexpected argument, like
        // any word that belongs to no option.
        if (arg.rfind("--", 0) == 0 && arg.size() > 2) {
            const size_t eq = arg.find('=');
            // For "--size=800x600" eq is 6, so the name is the 4 characters from position 2. The
            // split is at the first '=', so a value may contain further ones.
            const std::string name = arg.substr(2, eq == std::string::npos ? std::string::npos : eq - 2);
            option = FindLong(name, cl.error);
            if (!option) break;
            // Messages use the full name even when the option was shortened.
            shownName = std::string("--") + option->Name;
            if (eq != std::string::npos) {
                if (option->ValueCount == 0) {
                    cl.error = "option '" + shownName + "' doesn't allow an argument";
                    break;
                }
                values.push_back(arg.substr(eq + 1));
            }
        } else if (arg.size() == 2 && arg[0] == '-' && arg[1] != '-') {
            // Reached only for exactly two characters, so short options can be neither joined
            // together nor have a value attached.
            option = FindShort(arg[1]);
            if (!option) {
                cl.error = std::string("invalid option -- '") + arg[1] + "'";
                break;
            }
            shownName = arg;
        } else {
            cl.error = "unexpected argument '" + arg + "'";
            break;
        }
        // A value given after '=' counts as the first, and the rest come from the following
        // arguments. These are taken as they are, even with a leading dash: "--automation -" needs
        // that, and "--size --fps" hands "--fps" to the size setter, which refuses it.
        while (static_cast<int>(values.size()) < option->ValueCount) {
            if (i + 1 >= argc) {
                cl.error = "option '" + shownName + "' requires " +
                           (option->ValueCount == 1 ? std::string("an argument")
                                                    : std::to_string(option->ValueCount) + " arguments");
                break;
            }
            // Advancing i here keeps the outer loop from reading the value again as an option.
            values.push_back(argv[++i]);
        }
        // The break above leaves only the inner loop, so this test keeps the setter from being
        // called with values missing.
        if (cl.error.empty()) cl.error = option->Set(cl, values);
    }
    return cl;
}

std::string UsageText() {
    std::string text =
        "Usage: polyanka [OPTION]...\n"
        "Short educational mini-games for pre-school children, with cartoon animals\n"
        "and Russian voices. F11 toggles full screen. Escape closes what is on top or\n"
        "goes back to the menu; on the menu a second press within 2 s quits.\n"
        "\n"
        "A value follows its option after '=' or as the next argument.\n";
    // The help text starts in column 30 and wraps at 79 - 30 = 49 characters.
    constexpr size_t kColumn = 30, kWidth = 79;
    for (bool testing : {false, true}) {
        text += testing ? "\nTesting and tools:\n" : "\nOptions:\n";
        for (const Option& o : Table()) {
            if (o.Testing != testing) continue;
            // Six spaces stand in for "  -h, ", so the long names line up whether or not there is
            // a short one.
            std::string left = o.Short ? std::string("  -") + o.Short + ", " : std::string("      ");
            left += std::string("--") + o.Name;
            // A single value is shown joined by '='; several are shown as separate words, since
            // '=' can carry just the first.
            if (o.Value) left += (o.ValueCount == 1 ? "=" : " ") + std::string(o.Value);
            // At least two spaces must separate the name from its help. "--render-picture FILE
            // SIZE OUT.png" takes 40 characters with its indent, so it gets a line of its own and
            // the help starts below it.
            if (left.size() + 2 > kColumn) {
                text += left + "\n";
                left.clear();
            }
            left.resize(kColumn, ' ');
            for (const std::string& line : Wrap(o.Help, kWidth - kColumn)) {
                text += left + line + "\n";
                // After the first line the left column is blank, so wrapped help stays in its
                // column.
                left.assign(kColumn, ' ');
            }
        }
    }
    text += "\n";
    // Held as a string so that the choice between the two closing texts is made at run time. Wrap
    // copies the words, so its lines outlive the temporary text they are cut from.
    const std::string report = POLYANKA_BUG_REPORT;
    for (const std::string& line :
         Wrap(report.empty() ? std::string(POLYANKA_BUG_REPORT_NONE) : "Report a problem to " + report + ".",
              kWidth))
        text += line + "\n";
    return text;
}

std::string VersionText() {
    std::string text = std::string("polyanka ") + POLYANKA_VERSION + "\n";
    text += std::string("Copyright (C) ") + POLYANKA_COPYRIGHT + "\n";
    // Without a licence text the line is left out altogether, so no blank line ends the output.
    if (std::strlen(POLYANKA_LICENSE_TEXT) > 0) text += std::string(POLYANKA_LICENSE_TEXT) + "\n";
    return text;
}

// Adds the program's name and the final newline, which is why the error texts made above contain
// neither.
std::string UsageErrorText(const std::string& error) {
    return "polyanka: " + error + "\nTry 'polyanka --help' for more information.\n";
}

}  // namespace app
