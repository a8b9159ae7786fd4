// Sound really reaches SDL: the game plays Place room in a window with SDL's
// disk audio driver, and the recorded output holds the intro voice, a praise
// voice and a win voice as sound of the lengths their clips have.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>

#include "engine/audio/clip_info.h"
#include "tests/support/game_process.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_support.h"

using nlohmann::json;
using namespace testsupport;

namespace {

constexpr int kRate = 44100;
constexpr double kWindow = 0.01;  // seconds per loudness step

struct Segment {
    double start, end;
    double energy;
    double Length() const { return end - start; }
};

// Stretches of sound in the recording (16-bit stereo at 44.1 kHz), quieter
// gaps shorter than `bridge` seconds joined.
std::vector<Segment> SoundSegments(const std::filesystem::path& raw, double bridge) {
    std::ifstream in(raw, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int16_t> pcm(bytes.size() / 2);
    std::memcpy(pcm.data(), bytes.data(), pcm.size() * 2);
    const size_t step = static_cast<size_t>(kRate * kWindow) * 2;
    std::vector<Segment> out;
    for (size_t i = 0; i + step <= pcm.size(); i += step) {
        double sum = 0;
        for (size_t k = 0; k < step; ++k) sum += double(pcm[i + k]) * pcm[i + k];
        double rms = std::sqrt(sum / step) / 32768.0;
        if (rms < 0.004) continue;  // about -48 dBFS
        double t = double(i) / 2 / kRate;
        if (!out.empty() && t - out.back().end <= bridge) {
            out.back().end = t + kWindow;
            out.back().energy += sum;
        } else {
            out.push_back({t, t + kWindow, sum});
        }
    }
    return out;
}

// Lengths of the clips of a sound group.
std::vector<double> ClipLengths(const std::string& group) {
    std::ifstream in(std::string(POLYANKA_ASSETS_DIR) + "/audio/audio.json");
    json manifest = json::parse(in);
    std::vector<double> out;
    for (auto& c : manifest["groups"][group]["clips"])
        out.push_back(
            engine::ReadClipLength(std::string(POLYANKA_ASSETS_DIR) + "/audio/" + c.get<std::string>())
                .value_or(0));
    return out;
}

class WindowGame {
  public:
    WindowGame(Child& child) : _child(child) {}
    std::vector<json> Run(const std::string& command) {
        std::string marker = "m" + std::to_string(++_n);
        _child.Send(command + "\necho " + marker + "\n");
        std::vector<json> got;
        for (;;) {
            auto line = _child.ReadLine(std::chrono::seconds(30));
            if (!line) break;
            json j = json::parse(*line, nullptr, false);
            if (!j.is_object()) continue;
            if (j.value("ev", "") == "echo" && j.value("text", "") == marker) break;
            got.push_back(j);
            all.push_back(j);
        }
        return got;
    }
    std::vector<json> all;

  private:
    Child& _child;
    int _n = 0;
};

std::optional<json> SoundEvent(const std::vector<json>& lines, const std::string& prefix, int nth = 0) {
    for (auto& l : lines)
        if (l.value("ev", "") == "sound" && l.value("group", "").rfind(prefix, 0) == 0 && nth-- == 0)
            return l;
    return std::nullopt;
}

const Segment* SegmentNear(const std::vector<Segment>& segments, double t) {
    const Segment* best = nullptr;
    for (auto& s : segments)
        if (std::abs(s.start - t) < 0.5 && (!best || std::abs(s.start - t) < std::abs(best->start - t)))
            best = &s;
    return best;
}

}  // namespace

TEST(DiskAudioE2E, IntroPraiseAndWinVoicesReachTheSoundOutput) {
    if (!OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is needed";
    TempDir data("disk_audio");
    // Music off, so that only the game's sounds are heard.
    ASSERT_EQ(RunGame("setprefs music int 0\n", data.Path().string()).exitCode, 0);
    VirtualDisplay display;
    ASSERT_FALSE(display.Name().empty());
    auto raw = data.Path() / "out.raw";
    Child child({POLYANKA_BINARY, "--automation", "-", "--size", "1280x800", "--seed", "2", "--data-dir",
                 data.Path().string()},
                {"DISPLAY=" + display.Name(), kNoLeakCheckInWindows, "SDL_AUDIODRIVER=disk",
                 "SDL_DISKAUDIOFILE=" + raw.string()});
    ASSERT_TRUE(child.Running());
    WindowGame game(child);
    game.Run("wait 1");
    game.Run("tap Menu/LevelButtons/PlaceRoom");
    game.Run("wait 4.5");
    for (int placed = 0; placed < 12; ++placed) {
        std::optional<json> thing;
        for (auto& o : game.Run("find PlaceRoom/Things/*"))
            if (o.value("ev", "") == "object" && o.value("collider", false) &&
                o["scale"][0].get<double>() > 0.05)
                thing = o;
        ASSERT_TRUE(thing) << "after " << placed;
        std::string path = (*thing)["path"].get<std::string>();
        auto place = game.Run("find PlaceRoom/Places/" + path.substr(path.rfind('/') + 1));
        ASSERT_TRUE(!place.empty() && place[0].value("ev", "") == "object") << path;
        auto from = (*thing)["screen"], to = place[0]["screen"];
        // Picked up, held a moment, let go on its place: the pick-up click and
        // the drop's sounds are heard apart.
        game.Run("press " + from[0].dump() + " " + from[1].dump());
        game.Run("move " + to[0].dump() + " " + to[1].dump());
        game.Run("wait 0.8");
        game.Run("release " + to[0].dump() + " " + to[1].dump());
        game.Run("wait 1.4");
    }
    game.Run("wait 4");
    child.Send("quit\n");
    ASSERT_EQ(child.Wait(std::chrono::seconds(20)), 0);

    // Words of one line may pause a little; a gap of half a second ends a sound.
    auto segments = SoundSegments(raw, 0.45);
    ASSERT_FALSE(segments.empty()) << "the recording is silent";
    auto click = SoundEvent(game.all, "BubbleHit9");
    auto intro = SoundEvent(game.all, "PlaceRoom");
    auto praise = SoundEvent(game.all, "CorrectMove");
    auto plainDrop = SoundEvent(game.all, "CollectItem03", 1);
    auto win = SoundEvent(game.all, "WinWindow");
    ASSERT_TRUE(click && intro && praise && plainDrop && win)
        << "click " << bool(click) << " intro " << bool(intro) << " praise " << bool(praise) << " drop "
        << bool(plainDrop) << " win " << bool(win);
    // The recording starts a little before the first frame: line the click up.
    const Segment* first = SegmentNear(segments, segments.front().start);
    double offset = first->start - (*click)["t"].get<double>();

    const Segment* introSound = SegmentNear(segments, (*intro)["t"].get<double>() + offset);
    ASSERT_NE(introSound, nullptr);
    bool introFits = false;
    for (double len : ClipLengths("PlaceRoom")) introFits |= std::abs(introSound->Length() - len) < 0.3;
    EXPECT_TRUE(introFits) << "intro sounded " << introSound->Length() << " s";

    // A drop with praise sounds louder than one without: the voice is there.
    const Segment* praiseSound = SegmentNear(segments, (*praise)["t"].get<double>() + offset);
    const Segment* plainSound = SegmentNear(segments, (*plainDrop)["t"].get<double>() + offset);
    ASSERT_TRUE(praiseSound && plainSound);
    double praiseLen = ClipLengths((*praise)["group"].get<std::string>()).front();
    EXPECT_GT(praiseSound->Length(), praiseLen - 0.15);
    EXPECT_GT(praiseSound->energy, 1.2 * plainSound->energy);

    const Segment* winSound = SegmentNear(segments, (*win)["t"].get<double>() + offset);
    ASSERT_NE(winSound, nullptr);
    double winLen = ClipLengths((*win)["group"].get<std::string>()).front();
    EXPECT_NEAR(winSound->Length(), winLen, 0.3);
}
