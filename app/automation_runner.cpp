/*
 * Plays a text script against the running game, one command per line. Run takes lines from
 * NextLine and hands them to Execute, which splits a line into words and acts on the first one.
 * Pointer commands are injected into the PointerRouter and followed by a frame, so the game
 * handles one event before the next arrives. Answers and errors go out as JSON records, and a
 * refused command does not end the script. With a window, a reader thread fills _lines under
 * _mutex while the main thread keeps stepping; headless, lines are read directly and game time
 * moves just when a command asks for frames.
 */
#include "app/automation_runner.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <sstream>

#include "app/backend_factory.h"
#include "app/game_app.h"
#include "app/object_record.h"
#include "engine/core/automation_output.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/wall_clock.h"
#include "engine/input/collider2d.h"
#include "engine/input/collider_queries.h"
#include "engine/input/pointer_router.h"
#include "engine/render/camera.h"

namespace app {

namespace {

// Runs of blanks count as one separator and there is no quoting, so an object path or settings key
// with a space in it cannot be written as one argument.
std::vector<std::string> Split(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// from_chars refuses a leading '+', so one is skipped here. The whole text must be used up, which
// turns down "5s", and isfinite turns down "inf" and "nan", which from_chars would accept.
bool ToDouble(const std::string& s, double& out) {
    const char* b = s.data();
    const char* e = b + s.size();
    if (b != e && *b == '+') ++b;
    auto r = std::from_chars(b, e, out);
    return r.ec == std::errc() && r.ptr == e && std::isfinite(out);
}

bool ToInt(const std::string& s, long long& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// The largest numbers a script may ask for. Beyond them a command would run
// for days or the game's clocks would leave the range they can count in, so
// the command is refused instead of doing something else quietly.
constexpr long long kMaxFrames = 100'000'000;          // about 19 days at 60 fps
constexpr double kMaxClockStep = 100.0 * 365 * 86400;  // a century at a time
constexpr double kMaxCoordinate = 1e7;                 // screen pixels or world units

// A float holds whole numbers exactly up to 2^24 (16777216), so whole coordinates within this
// limit survive the later cast to float unchanged.
bool ToCoordinate(const std::string& s, double& out) {
    return ToDouble(s, out) && std::fabs(out) <= kMaxCoordinate;
}

std::string Rest(const std::string& line, size_t words) {
    // The text after the first `words` words, as written.
    size_t pos = 0;
    // Each round skips the blanks before a word and then the word itself. Rest("echo a  b", 1)
    // gives "a  b" with both spaces, which joining the words of Split would lose.
    for (size_t i = 0; i < words; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        // A search that starts at npos finds nothing either, so the single check below covers both
        // searches.
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string::npos) return "";
    }
    pos = line.find_first_not_of(" \t", pos);
    return pos == std::string::npos ? "" : line.substr(pos);
}

engine::PointerRouter& Router() {
    return engine::Runtime::Current().Service<engine::PointerRouter>();
}

}  // namespace

AutomationRunner::AutomationRunner(GameApp& app, std::istream& input) : _app(app), _input(input) {
    _threaded = !app.Headless();
    if (_threaded) {
        // The thread starts after _threaded is set and works on this object's members, and from
        // then on _lines and _eof may be touched only under _mutex.
        _reader = std::thread([this] {
            std::string line;
            // The read waits outside the lock. Held during getline, the mutex would stop NextLine,
            // and with it the frames, until the next line arrived.
            while (std::getline(_input, line)) {
                std::lock_guard lock(_mutex);
                _lines.push_back(line);
            }
            std::lock_guard lock(_mutex);
            _eof = true;
        });
    }
}

AutomationRunner::~AutomationRunner() {
    // A reader blocked on a terminal cannot be woken; the process is ending.
    if (_reader.joinable()) _reader.detach();
}

// Gives the next line, or nothing at the end of the script or once the window is closed. Headless
// it simply blocks on the input; with a window it draws frames until a line is there.
std::optional<std::string> AutomationRunner::NextLine() {
    if (!_threaded) {
        std::string line;
        if (std::getline(_input, line)) return line;
        return std::nullopt;
    }
    for (;;) {
        {
            std::lock_guard lock(_mutex);
            if (!_lines.empty()) {
                std::string line = _lines.front();
                _lines.pop_front();
                return line;
            }
            // Looked at only when the queue is empty, so lines read before the end of the input
            // are still played.
            if (_eof) return std::nullopt;
        }
        // Keep the window alive while the script is quiet.
        _app.Step();
        if (_app.WindowClosed()) return std::nullopt;
    }
}

// The script stops at its end, at `quit`, when the window closes or when the game asks to quit;
// Shutdown runs in each of these cases. The status is 0 even if commands were refused, so a caller
// has to look for `error` records.
int AutomationRunner::Run() {
    while (auto line = NextLine()) {
        if (!Execute(*line)) break;
        // The game itself may end the run (the back key on the menu).
        if (_app.WindowClosed() || _app.Runtime().QuitRequested()) break;
    }
    _app.Shutdown();
    return 0;
}

void AutomationRunner::Frames(int n) {
    for (int i = 0; i < n && !_app.WindowClosed(); ++i) _app.Step();
}

// The sink uses no runner state, so it can be added before a runner exists and goes on working
// after one is gone.
int AutomationRunner::MirrorLogToOutput() {
    return engine::Log::AddSink([](engine::LogLevel level, const std::string& text) {
        engine::AutomationOutput::Emit(
            {{"ev", "log"}, {"level", engine::LogLevelName(level)}, {"text", text}});
    });
}

void AutomationRunner::Error(const std::string& command, const std::string& text) {
    engine::AutomationOutput::Emit({{"ev", "error"}, {"command", command}, {"text", text}});
}

// On failure the result is empty and `error` says whether the object or its enabled collider was
// missing; on success `error` is left alone.
std::optional<engine::Vec2> AutomationRunner::ObjectPressPoint(const std::string& path, std::string& error) {
    engine::GameObject* o = _app.Runtime().FindObject(path);
    if (!o) {
        error = "no such object: " + path;
        return std::nullopt;
    }
    auto point = engine::ColliderScreenCenter(*o);
    if (!point) error = "object has no enabled collider: " + path;
    return point;
}

// Execute passes only press, move or release, which is why the last branch needs no test. The
// result is true even for bad arguments, because false would end the script.
bool AutomationRunner::PointerCommand(const std::string& verb, const std::vector<std::string>& args,
                                      const std::string& line) {
    double x, y;
    if (args.size() != 3 || !ToCoordinate(args[1], x) || !ToCoordinate(args[2], y)) {
        Error(line, verb + " needs X Y in screen pixels (at most 1e7 either way)");
        return true;
    }
    engine::Vec2 p{static_cast<float>(x), static_cast<float>(y)};
    if (verb == "press")
        Router().InjectPress(p);
    else if (verb == "move")
        Router().InjectMove(p);
    else
        Router().InjectRelease(p);
    Frames(1);
    return true;
}

// The point is worked out once, before the press, and used again for the release, even if the
// object moves in the frame between. That frame lets the game see the pointer held down; a tap
// takes two frames in all.
bool AutomationRunner::Tap(const std::vector<std::string>& args, const std::string& line) {
    if (args.size() != 2) {
        Error(line, "tap needs one object path");
        return true;
    }
    std::string error;
    auto p = ObjectPressPoint(args[1], error);
    if (!p) {
        Error(line, error);
        return true;
    }
    Router().InjectPress(*p);
    Frames(1);
    Router().InjectRelease(*p);
    Frames(1);
    return true;
}

// X and Y are world units here, not screen pixels as for `press`, and go through the main camera.
// All arguments are checked before the press, so a refused drag does not leave the pointer held
// down.
bool AutomationRunner::Drag(const std::vector<std::string>& args, const std::string& line) {
    engine::Vec3 target;
    if (args.size() == 4) {
        double x, y;
        if (!ToCoordinate(args[2], x) || !ToCoordinate(args[3], y)) {
            Error(line, "drag needs PATH X Y (at most 1e7 either way) or PATH PATH2");
            return true;
        }
        target = {static_cast<float>(x), static_cast<float>(y), 0};
    } else if (args.size() == 3) {
        engine::GameObject* to = _app.Runtime().FindObject(args[2]);
        if (!to) {
            Error(line, "no such object: " + args[2]);
            return true;
        }
        // The drop point is the second object's transform position, while the press point of the
        // first is the centre of its collider.
        target = to->GetTransform().Position();
    } else {
        Error(line, "drag needs PATH X Y or PATH PATH2");
        return true;
    }
    std::string error;
    auto from = ObjectPressPoint(args[1], error);
    if (!from) {
        Error(line, error);
        return true;
    }
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
        Error(line, "no camera to place the world position on the screen");
        return true;
    }
    engine::Vec2 to = camera->WorldToScreen(target);
    Router().InjectPress(*from);
    Frames(1);
    constexpr int kSteps = 10;
    // Moves in equal parts, one per frame: from x = 100 to x = 200 the pointer visits 110, 120 and
    // so on up to 200. The last move is already on the target, so the release happens where the
    // game last saw the pointer. With press and release the drag takes 12 frames.
    for (int i = 1; i <= kSteps; ++i) {
        float u = static_cast<float>(i) / kSteps;
        Router().InjectMove({from->x + (to.x - from->x) * u, from->y + (to.y - from->y) * u});
        Frames(1);
    }
    Router().InjectRelease(to);
    Frames(1);
    return true;
}

// The result says whether the script goes on: false comes from `quit` alone, and a command that
// fails still gives true.
bool AutomationRunner::Execute(const std::string& raw) {
    std::string line = raw;
    // Scripts with CRLF line ends keep the '\r' after getline. Split would drop it as a blank, but
    // Rest would carry it into an echoed text, a stored string or a file name.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto args = Split(line);
    if (args.empty() || args[0][0] == '#') return true;
    const std::string& verb = args[0];
    auto& runtime = _app.Runtime();
    long long n = 0;
    double s = 0;

    if (verb == "frames") {
        // The range is checked in 64 bits before the cast to int, and kMaxFrames fits an int.
        if (args.size() != 2 || !ToInt(args[1], n) || n < 0 || n > kMaxFrames)
            Error(line, "frames needs a whole number from 0 to " + std::to_string(kMaxFrames));
        else
            Frames(static_cast<int>(n));
    } else if (verb == "wait") {
        // The limit is the frame limit expressed in seconds: at 60 frames per second 100000000 /
        // 60 gives 1666666 whole seconds.
        const double maxSeconds = static_cast<double>(kMaxFrames) / _app.Fps();
        if (args.size() != 2 || !ToDouble(args[1], s) || s < 0 || s > maxSeconds) {
            Error(line, "wait needs seconds from 0 to " + std::to_string(static_cast<long long>(maxSeconds)));
        } else if (_app.Headless()) {
            // Rounds up to whole frames, so 0.51 s at 60 fps (30.6) runs 31. The small subtraction
            // absorbs floating-point error: 0.55 * 100 comes out slightly above 55 and would
            // otherwise cost a 56th frame.
            Frames(static_cast<int>(std::ceil(s * _app.Fps() - 1e-9)));
        } else {
            // With a window the wait follows engine time and not a frame count, and it ends after
            // the first frame that reaches the deadline.
            double until = engine::Time::Now() + s;
            while (engine::Time::Now() < until && !_app.WindowClosed()) _app.Step();
        }
    } else if (verb == "press" || verb == "move" || verb == "release") {
        return PointerCommand(verb, args, line);
    } else if (verb == "tap") {
        return Tap(args, line);
    } else if (verb == "drag") {
        return Drag(args, line);
    } else if (verb == "find") {
        if (args.size() != 2) {
            Error(line, "find needs one path pattern");
        } else {
            // Each match gets a record of its own; finding none is reported as an error, so a
            // script always gets some answer.
            auto found = FindObjects(runtime, args[1]);
            if (found.empty()) Error(line, "no object matches " + args[1]);
            for (auto* o : found) {
                nlohmann::json rec = ObjectRecord(*o);
                rec["ev"] = "object";
                engine::AutomationOutput::Emit(rec);
            }
        }
    } else if (verb == "dump") {
        nlohmann::json objects = nlohmann::json::array();
        for (engine::Scene* scene : runtime.LoadedScenes())
            for (auto& root : scene->Roots())
                root->Walk([&](engine::GameObject& o) {
                    // Objects already marked for destruction are left out, so the tree shows what
                    // stays in the scenes.
                    if (!o.IsDestroyPending()) objects.push_back(ObjectRecord(o));
                });
        engine::AutomationOutput::Emit(
            {{"ev", "tree"}, {"scene", runtime.ActiveSceneIndex()}, {"objects", objects}});
    } else if (verb == "prefs") {
        if (args.size() != 2) {
            Error(line, "prefs needs one key");
        } else {
            auto v = runtime.Settings().Get(args[1]);
            nlohmann::json out{{"ev", "prefs"}, {"key", args[1]}};
            // A key that is not set answers with type "none" and null, which tells it apart from a
            // stored empty string.
            if (!v) {
                out["type"] = "none";
                out["value"] = nullptr;
            } else {
                out["type"] = engine::SettingsStore::TypeName(*v);
                // The value keeps its stored type in the JSON, so a number is written as a number
                // and not as text.
                std::visit([&](auto& x) { out["value"] = x; }, *v);
            }
            engine::AutomationOutput::Emit(out);
        }
    } else if (verb == "setprefs") {
        // Taken from the line as written, so a string value keeps its inner and trailing spaces.
        // The int and float branches use args[3] instead.
        std::string value = Rest(line, 3);
        auto& store = runtime.Settings();
        // Only a string may lack a value: "setprefs KEY string" stores an empty text. This check
        // also guards the uses of args[2] below.
        if (args.size() < 4 && !(args.size() == 3 && args[2] == "string")) {
            Error(line, "setprefs needs KEY int|float|string VALUE");
        } else if (args[2] == "int") {
            // Checked before narrowing, so 3000000000 is refused instead of wrapping to a negative
            // int.
            if (args.size() != 4 || !ToInt(args[3], n) || n < INT32_MIN || n > INT32_MAX)
                Error(line, "not an int");
            else if (!store.SetInt(args[1], static_cast<int>(n)))
                Error(line, "the settings store refused the key (not UTF-8 text)");
            else
                store.Flush();
        } else if (args[2] == "float") {
            // Past the float range the value would be stored as infinity.
            if (args.size() != 4 || !ToDouble(args[3], s) || std::fabs(s) > std::numeric_limits<float>::max())
                Error(line, "not a float (at most 3.4e38 either way)");
            else if (!store.SetFloat(args[1], static_cast<float>(s)))
                Error(line, "the settings store refused the key (not UTF-8 text)");
            else
                store.Flush();
        } else if (args[2] == "string") {
            if (!store.SetString(args[1], value))
                Error(line, "the settings store refused the key or the value (not UTF-8 text)");
            else
                store.Flush();
        } else {
            Error(line, "type must be int, float or string");
        }
    } else if (verb == "echo") {
        engine::AutomationOutput::Emit({{"ev", "echo"}, {"text", Rest(line, 1)}});
    } else if (verb == "clock") {
        if (args.size() != 2 || args[1].empty() || args[1][0] != '+' || !ToDouble(args[1], s) || s < 0 ||
            s > kMaxClockStep)
            Error(line, "clock needs +SECONDS, at most a century (3153600000)");
        else if (!engine::WallClock::Advance(s))
            Error(line, "the wall clock would pass its last date (" +
                            std::string(engine::WallClock::LastDateText) + ")");
    } else if (verb == "focus") {
        if (args.size() == 2 && (args[1] == "lost" || args[1] == "gained"))
            runtime.SendFocus(args[1] == "gained");
        else
            Error(line, "focus needs lost or gained");
    } else if (verb == "pause" || verb == "resume") {
        runtime.SendPause(verb == "pause");
    } else if (verb == "screenshot") {
        // The name is the rest of the line, so it may contain spaces.
        std::string error;
        std::string file = Rest(line, 1);
        if (file.empty())
            Error(line, "screenshot needs a file name");
        else if (!_app.Backend().Screenshot(file, error))
            Error(line, error);
    } else if (verb == "key") {
        if (args.size() == 2 && args[1] == "escape")
            PressBack();
        else
            Error(line, "key needs escape");
    } else if (verb == "quit") {
        return false;
    } else {
        Error(line, "unknown command " + verb);
    }
    return true;
}

}  // namespace app
