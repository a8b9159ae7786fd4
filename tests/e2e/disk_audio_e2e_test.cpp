// Sound really reaches SDL: the game plays Place room to the win in a window
// with SDL's disk audio driver, and the recorded output holds the intro voice,
// every praise and the win voice, each whole.
//
// The game runs on a copy of its assets in which every sound is a plain tone,
// one pitch for each kind of sound. A sound is then told in the recording by
// its pitch, whatever else sounds at the same time, so the things can be
// placed as fast as the game takes them; and the test waits on what the
// recording holds (the intro has been heard, a praise has ended) instead of
// waiting fixed times and hoping the sound got out meanwhile. The real clips
// are played through the same device in sdl_audio_device_test.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <map>

#include "tests/support/menu_start.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wav_writer.h"
#include "tests/support/window_support.h"

using nlohmann::json;
using namespace testsupport;
namespace fs = std::filesystem;

namespace {

constexpr int kRate = 44100;  // the device's output: 16-bit stereo
// The recording is read in steps of 10 ms. Every tone is a whole number of
// hundreds of hertz, so a step holds whole periods of it and a tone shows at
// its own pitch only.
constexpr int kStep = kRate / 100;
constexpr double kStepSeconds = 0.01;
constexpr double kToneLevel = 0.2;  // of full scale: a handful together never clip

struct Tone {
    const char* file;
    int hertz;
    double seconds;
};
constexpr Tone kIntro{"intro.wav", 600, 0.40};
constexpr Tone kPraise{"praise.wav", 1400, 0.25};
constexpr Tone kWin{"win.wav", 2200, 0.35};
constexpr Tone kDrop{"drop.wav", 3000, 0.15};
constexpr Tone kClick{"click.wav", 3800, 0.06};
constexpr Tone kOther{"other.wav", 4600, 0.10};
const Tone* const kTones[] = {&kIntro, &kPraise, &kWin, &kDrop, &kClick, &kOther};

// Which tone a sound group of the game plays in the copied assets.
const Tone& ToneOf(const std::string& group) {
    auto starts = [&](const char* prefix) { return group.rfind(prefix, 0) == 0; };
    if (group == "PlaceRoom") return kIntro;
    if (starts("CorrectMove")) return kPraise;
    if (starts("WinWindow")) return kWin;
    if (group == "CollectItem03") return kDrop;
    if (group == "MenuButtonClick" || group == "BubbleHit9") return kClick;
    return kOther;
}

// A mono 16-bit WAVE at the output's rate, with 2 ms fades so that its edges
// do not splash into other pitches; hertz 0 is silence.
void WriteTone(const fs::path& file, int hertz, double seconds) {
    const uint32_t n = static_cast<uint32_t>(seconds * kRate);
    const double fade = 0.002 * kRate;
    testsupport::WriteWav(file, kRate, n, [&](uint32_t i) {
        double edge = std::min({1.0, i / fade, (n - 1 - i) / fade});
        double gain = 0.5 - 0.5 * std::cos(M_PI * edge);
        double v = kToneLevel * 32767 * gain * std::sin(2 * M_PI * hertz * i / kRate);
        return static_cast<int16_t>(std::lround(v));
    });
}

// The game's assets with every folder but the sounds linked in, and a sound
// manifest of the same groups and volumes whose clips are the tones. Music
// is silence.
void MakeToneAssets(const fs::path& dir) {
    const fs::path real = POLYANKA_ASSETS_DIR;
    for (auto& entry : fs::directory_iterator(real))
        if (entry.path().filename() != "audio")
            fs::create_directory_symlink(entry.path(), dir / entry.path().filename());
    fs::create_directories(dir / "audio" / "tones");
    for (const Tone* t : kTones) WriteTone(dir / "audio" / "tones" / t->file, t->hertz, t->seconds);
    WriteTone(dir / "audio" / "tones" / "silence.wav", 0, 1.0);

    json manifest = json::parse(std::ifstream(real / "audio" / "audio.json"));
    for (auto& [name, group] : manifest["groups"].items())
        group["clips"] = {std::string("tones/") + ToneOf(name).file};
    for (auto& [name, clips] : manifest["playlists"].items()) clips = {"tones/silence.wav"};
    for (auto& [name, clip] : manifest["timer"].items()) clip = std::string("tones/") + kOther.file;
    std::ofstream(dir / "audio" / "audio.json") << manifest.dump(2);
}

// A stretch of the recording in which one tone sounds, in steps.
struct Stretch {
    long start = 0, end = 0;  // end is one past the last step
    bool over = false;        // a quiet step has followed it
    double Seconds() const { return (end - start) * kStepSeconds; }
};

// Follows the disk driver's file as it grows and finds each tone's runs.
class Recording {
  public:
    explicit Recording(fs::path file) : _file(std::move(file)) {
        for (const Tone* t : kTones) {
            auto& table = _basis[t];
            for (int n = 0; n < kStep; ++n) {
                double phase = 2 * M_PI * t->hertz * n / kRate;
                table.emplace_back(std::cos(phase), std::sin(phase));
            }
            _runs[t];
        }
    }

    // Reads what the driver has written since the last call.
    void Update() {
        std::ifstream in(_file, std::ios::binary);
        if (!in) return;
        in.seekg(static_cast<std::streamoff>(_read));
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        _pending.insert(_pending.end(), bytes.begin(), bytes.end());
        _read += bytes.size();
        const size_t stepBytes = kStep * 4;
        size_t used = 0;
        for (; used + stepBytes <= _pending.size(); used += stepBytes) Step(_pending.data() + used);
        _pending.erase(_pending.begin(), _pending.begin() + static_cast<std::ptrdiff_t>(used));
    }

    // The stretches in which the tone sounds, in order.
    const std::vector<Stretch>& Stretches(const Tone& t) const { return _runs.at(&t); }
    // How many of them have ended.
    int Ended(const Tone& t) const {
        int n = 0;
        for (auto& r : Stretches(t)) n += r.over;
        return n;
    }

  private:
    void Step(const char* bytes) {
        std::vector<double> mono(kStep);
        for (int n = 0; n < kStep; ++n) {
            int16_t lr[2];
            std::memcpy(lr, bytes + n * 4, 4);
            mono[n] = (lr[0] + lr[1]) / 2.0 / 32767;
        }
        for (const Tone* t : kTones) {
            double re = 0, im = 0;
            const auto& table = _basis[t];
            for (int n = 0; n < kStep; ++n) re += mono[n] * table[n].first, im += mono[n] * table[n].second;
            double level = 2 * std::hypot(re, im) / kStep;
            // Group volumes are 0.7 to 1: a tone that fills half a step shows.
            bool on = level > 0.3 * kToneLevel;
            auto& runs = _runs[t];
            if (on && (runs.empty() || runs.back().over))
                runs.push_back({_steps, _steps + 1, false});
            else if (on)
                runs.back().end = _steps + 1;
            else if (!runs.empty())
                runs.back().over = true;
        }
        ++_steps;
    }

    fs::path _file;
    size_t _read = 0;
    std::vector<char> _pending;
    long _steps = 0;
    std::map<const Tone*, std::vector<std::pair<double, double>>> _basis;
    std::map<const Tone*, std::vector<Stretch>> _runs;
};

// The game in its window, driven line by line over its standard input.
class WindowGame {
  public:
    explicit WindowGame(Child& child) : _child(child) {}

    std::vector<json> Run(const std::string& command) {
        std::string marker = "m" + std::to_string(++_n);
        _child.Send(command + "\necho " + marker + "\n");
        std::vector<json> got;
        while (auto line = _child.ReadLine(std::chrono::seconds(30))) {
            json j = json::parse(*line, nullptr, false);
            if (!j.is_object()) continue;
            if (j.value("ev", "") == "echo" && j.value("text", "") == marker) break;
            got.push_back(j);
            all.push_back(j);
        }
        return got;
    }
    // Runs `command` a frame apart until `found` picks a line of its answer.
    std::optional<json> Poll(const std::string& command, const std::function<bool(const json&)>& found) {
        auto deadline = Clock::now() + std::chrono::seconds(30);
        while (Clock::now() < deadline) {
            for (auto& l : Run(command))
                if (found(l)) return l;
            Run("frames 1");
        }
        return std::nullopt;
    }
    // Lets the game run on its own until `done`; keeps reading its output.
    bool WaitFor(const std::function<bool()>& done) {
        auto deadline = Clock::now() + std::chrono::seconds(30);
        while (!done()) {
            if (Clock::now() > deadline) return false;
            if (auto line = _child.ReadLine(std::chrono::milliseconds(10))) {
                json j = json::parse(*line, nullptr, false);
                if (j.is_object()) all.push_back(j);
            }
        }
        return true;
    }
    int Sounds(const std::string& prefix) const {
        int n = 0;
        for (auto& l : all) n += l.value("ev", "") == "sound" && l.value("group", "").rfind(prefix, 0) == 0;
        return n;
    }
    std::vector<json> all;

  private:
    Child& _child;
    int _n = 0;
};

int SoundsIn(const std::vector<json>& lines, const std::string& prefix) {
    int n = 0;
    for (auto& l : lines) n += l.value("ev", "") == "sound" && l.value("group", "").rfind(prefix, 0) == 0;
    return n;
}

}  // namespace

TEST(DiskAudioE2E, IntroPraiseAndWinVoicesReachTheSoundOutput) {
    if (!OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is needed";
    TempDir data("disk_audio");
    TempDir assets("disk_audio_assets");
    MakeToneAssets(assets.Path());
    VirtualDisplay display;
    ASSERT_FALSE(display.Name().empty());
    auto raw = data.Path() / "out.raw";
    ASSERT_TRUE(testsupport::AgreeToPrivacy(data.Path().string()));
    Child child({POLYANKA_BINARY, "--automation", "-", "--size", "1280x800", "--seed", "2", "--data-dir",
                 data.Path().string(), "--assets", assets.Path().string(), "--cache-dir", "none"},
                {"DISPLAY=" + display.Name(), kNoLeakCheckInWindows, "SDL_AUDIODRIVER=disk",
                 "SDL_DISKAUDIOFILE=" + raw.string()});
    ASSERT_TRUE(child.Running());
    WindowGame game(child);
    Recording recording(raw);
    auto heard = [&](const Tone& t, int times) {
        return game.WaitFor([&] {
            recording.Update();
            return recording.Ended(t) >= times;
        });
    };

    // The buttons come in after the start-up video.
    ASSERT_TRUE(game.Poll("find Menu/LevelButtons/PlaceRoom", [](const json& l) {
        return l.value("ev", "") == "object" && l.value("activeInHierarchy", false);
    })) << "the menu never showed its button";
    game.Run("tap Menu/LevelButtons/PlaceRoom");
    // The praise is not said over the intro: let the intro end first.
    ASSERT_TRUE(heard(kIntro, 1)) << "the intro never ended in the recording";

    for (int placed = 0; placed < 12; ++placed) {
        auto thing = game.Poll("find PlaceRoom/Things/*", [](const json& o) {
            return o.value("ev", "") == "object" && o.value("collider", false) &&
                   o["scale"][0].get<double>() > 0.05;
        });
        ASSERT_TRUE(thing) << "no thing to place after " << placed;
        std::string path = (*thing)["path"].get<std::string>();
        auto place = game.Run("find PlaceRoom/Places/" + path.substr(path.rfind('/') + 1));
        ASSERT_TRUE(!place.empty() && place[0].value("ev", "") == "object") << path;
        auto from = (*thing)["screen"], to = place[0]["screen"];
        game.Run("press " + from[0].dump() + " " + from[1].dump());
        game.Run("move " + to[0].dump() + " " + to[1].dump());
        auto dropped = game.Run("release " + to[0].dump() + " " + to[1].dump());
        ASSERT_EQ(SoundsIn(dropped, "CollectItem03"), 1) << path << " was not placed";
        // Each praise is heard to its end before the next drop can bring another.
        if (SoundsIn(dropped, "CorrectMove") > 0) {
            ASSERT_TRUE(heard(kPraise, game.Sounds("CorrectMove")))
                << "a praise never ended in the recording";
        }
    }
    // The win window opens two seconds after the last drop, with its voice.
    ASSERT_TRUE(heard(kWin, 1)) << "the win voice never ended in the recording";
    child.Send("quit\n");
    ASSERT_EQ(child.Wait(std::chrono::seconds(20)), 0);
    recording.Update();

    ASSERT_EQ(game.Sounds("PlaceRoom"), 1);
    ASSERT_EQ(game.Sounds("WinWindow"), 1);
    int praises = game.Sounds("CorrectMove");
    ASSERT_GE(praises, 1);
    // Heard as often as the game played them, each as long as its clip.
    const std::pair<const Tone*, int> whole[] = {{&kIntro, 1}, {&kPraise, praises}, {&kWin, 1}};
    for (auto [tone, times] : whole) {
        auto& runs = recording.Stretches(*tone);
        EXPECT_EQ(static_cast<int>(runs.size()), times) << tone->file;
        for (auto& r : runs)
            EXPECT_NEAR(r.Seconds(), tone->seconds, 0.025) << tone->file << " at step " << r.start;
    }
    EXPECT_FALSE(recording.Stretches(kDrop).empty()) << "no drop was heard";
    EXPECT_FALSE(recording.Stretches(kClick).empty()) << "no click was heard";
    // In the order the game played them.
    ASSERT_FALSE(recording.Stretches(kIntro).empty() || recording.Stretches(kPraise).empty() ||
                 recording.Stretches(kWin).empty());
    EXPECT_LT(recording.Stretches(kIntro).front().start, recording.Stretches(kPraise).front().start);
    EXPECT_LT(recording.Stretches(kPraise).back().start, recording.Stretches(kWin).front().start);
}
