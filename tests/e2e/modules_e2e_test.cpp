// The program without libav and libcurl: what it links, and how it plays
// when a module is missing or left over from another build.
#include <elf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

#include "tests/analytics/local_http_server.h"
#include "tests/support/game_session.h"
#include "tests/support/menu_start.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_support.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kBuild = fs::path(POLYANKA_BINARY).parent_path();
const fs::path kTestModules = POLYANKA_TEST_MODULES;

// The DT_NEEDED names of a 64-bit ELF file, read from its dynamic section:
// what the dynamic linker loads with it, whatever tools are installed.
std::vector<std::string> Needed(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Elf64_Ehdr eh{};
    if (b.size() < sizeof eh || std::memcmp(b.data(), ELFMAG, SELFMAG) != 0 || b[EI_CLASS] != ELFCLASS64)
        return {};
    std::memcpy(&eh, b.data(), sizeof eh);
    std::vector<Elf64_Phdr> ph(eh.e_phnum);
    if (eh.e_phoff + ph.size() * sizeof(Elf64_Phdr) > b.size()) return {};
    std::memcpy(ph.data(), b.data() + eh.e_phoff, ph.size() * sizeof(Elf64_Phdr));
    // Addresses in the dynamic section are where the file is mapped, not where its bytes are.
    auto offsetOf = [&](Elf64_Addr a) -> std::optional<size_t> {
        for (const auto& p : ph)
            if (p.p_type == PT_LOAD && a >= p.p_vaddr && a < p.p_vaddr + p.p_filesz)
                return p.p_offset + (a - p.p_vaddr);
        return std::nullopt;
    };
    auto dynamic =
        std::find_if(ph.begin(), ph.end(), [](const Elf64_Phdr& p) { return p.p_type == PT_DYNAMIC; });
    if (dynamic == ph.end() || dynamic->p_offset + dynamic->p_filesz > b.size()) return {};
    std::vector<Elf64_Dyn> entries(dynamic->p_filesz / sizeof(Elf64_Dyn));
    std::memcpy(entries.data(), b.data() + dynamic->p_offset, entries.size() * sizeof(Elf64_Dyn));
    std::optional<size_t> strings;
    for (const auto& d : entries)
        if (d.d_tag == DT_STRTAB) strings = offsetOf(d.d_un.d_ptr);
    std::vector<std::string> names;
    for (const auto& d : entries)
        if (d.d_tag == DT_NEEDED && strings && *strings + d.d_un.d_val < b.size())
            names.emplace_back(b.c_str() + *strings + d.d_un.d_val);
    return names;
}

bool Names(const std::vector<std::string>& needed, const std::string& prefix) {
    return std::any_of(needed.begin(), needed.end(),
                       [&](const std::string& n) { return n.rfind(prefix, 0) == 0; });
}

TEST(ModulesE2E, OnlyTheModulesLinkLibavAndLibcurl) {
    const auto program = Needed(POLYANKA_BINARY);
    ASSERT_TRUE(Names(program, "libSDL2-2.0.so")) << "the dynamic section was not read";
    for (const std::string lib : {"libavformat", "libavcodec", "libswscale", "libavutil", "libcurl"})
        EXPECT_FALSE(Names(program, lib + ".so")) << "the program links " << lib;
    // The package's dependencies are found from these, so they must name what the modules need.
    const auto video = Needed(kBuild / "polyanka_video.so");
    for (const std::string lib : {"libavformat", "libavcodec", "libswscale"})
        EXPECT_TRUE(Names(video, lib + ".so")) << "the video module lacks " << lib;
    EXPECT_TRUE(Names(Needed(kBuild / "polyanka_http.so"), "libcurl.so"));
}

// A copy of the program in a folder of its own, with only the modules put beside it.
class LoneProgram {
  public:
    explicit LoneProgram(const std::string& tag) : _dir(tag) { fs::copy_file(POLYANKA_BINARY, Binary()); }
    // The first `keep` bytes of `module` (all of it: npos) under its name,
    // as a copy cut short by a full disk or an interrupted install leaves it.
    void BesideCut(const fs::path& module, size_t keep) {
        std::ifstream in(module, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::ofstream(_dir.Path() / module.filename(), std::ios::binary) << bytes.substr(0, keep);
    }
    std::string Binary() const { return (_dir.Path() / "polyanka").string(); }

  private:
    testsupport::TempDir _dir;
};

int LogsContaining(const std::vector<json>& lines, const std::string& text) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const json& l) {
        return l.value("ev", "") == "log" && l.value("text", "").find(text) != std::string::npos;
    }));
}

std::vector<json> Events(const analytics_test::LocalHttpServer& server, const std::string& name) {
    std::vector<json> out;
    for (auto& r : server.Requests()) {
        json body = json::parse(r.body, nullptr, false);
        if (!body.is_array()) continue;
        for (auto& e : body)
            if (e.value("event_name", "") == name) out.push_back(e);
    }
    return out;
}

// Without a usable HTTP module the game plays on; the events wait on disk and
// the program with its module delivers them at its next start. A module cut
// short once killed the game with SIGBUS as analytics started.
TEST(ModulesE2E, WithoutAUsableHttpModuleEventsWaitOnDiskForTheNextStart) {
    struct Case {
        std::string What;
        std::optional<fs::path> Module;
        size_t Keep;  // bytes of the module
        std::string Says;
    };
    const fs::path own = kBuild / "polyanka_http.so";
    const std::vector<Case> cases{
        {"missing", std::nullopt, 0, "polyanka_http.so is not installed"},
        {"of another build", kTestModules / "stale_http" / "polyanka_http.so", std::string::npos,
         "is from another build"},
        // Inside its code: mapping it was a SIGBUS.
        {"cut short", own, 8192, "is cut short"},
        {"emptied", own, 0, "is empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        analytics_test::LocalHttpServer server;
        testsupport::TempDir data("e2e_no_http");
        const std::string config = (data.Path() / "deploy.json").string();
        std::ofstream(config) << json{{"analytics_api_key", "K3Y"},
                                      {"analytics_base_uri", server.Url("/collect?key={API_KEY}")}}
                                     .dump();
        LoneProgram lone("lone_http");
        if (c.Module) lone.BesideCut(*c.Module, c.Keep);
        {
            testsupport::GameSession game(data.Path().string(), {"--config", config}, lone.Binary());
            ASSERT_TRUE(game.Running());
            game.Run(testsupport::kPastFreshStart);
            game.Run("tap Menu/LevelButtons/PlaceRoom");
            game.Run("wait 2");
            EXPECT_EQ(
                game.Count([](const json& l) { return l.value("ev", "") == "scene" && l["scene"] != 0; }), 1)
                << "the game did not go on playing";
            // Said once, however often the client tries again.
            EXPECT_EQ(LogsContaining(game.all, "cannot be sent: "), 1);
            EXPECT_EQ(LogsContaining(game.all, c.Says), 1);
            EXPECT_GE(LogsContaining(game.all, "the HTTP module is not loaded"), 1) << "no send was tried";
        }
        EXPECT_TRUE(server.Requests().empty());

        testsupport::GameSession again(data.Path().string(), {"--config", config});
        ASSERT_TRUE(again.Running());
        // Consent was given in the first run: its events go now.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (Events(server, "inicialisacion").size() < 2 && std::chrono::steady_clock::now() < deadline)
            again.Run("frames 1");
        const auto starts = Events(server, "inicialisacion");
        ASSERT_EQ(starts.size(), 2u) << "the first run's events were lost";
        EXPECT_TRUE(std::any_of(starts.begin(), starts.end(),
                                [](const json& e) { return e.value("first_launch", "") == "true"; }));
        EXPECT_EQ(Events(server, "level_start").size(), 1u);
    }
}

// In a window the start-up clip needs the video module; without a usable one
// it ends at once and the menu comes up as after the clip. A module cut short
// once killed every window start with SIGBUS.
TEST(ModulesE2E, WithoutAUsableVideoModuleTheStartUpClipEndsAtOnce) {
    using namespace testsupport;
    if (!OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is needed";
    VirtualDisplay display;
    ASSERT_FALSE(display.Name().empty()) << "no virtual display could be started";
    struct Case {
        std::string What;
        std::optional<fs::path> Module;
        size_t Keep;  // bytes of the module
        std::string Says;
    };
    const fs::path own = kBuild / "polyanka_video.so";
    const std::vector<Case> cases{
        {"missing", std::nullopt, 0, "polyanka_video.so is not installed"},
        {"of another build", kTestModules / "stale_video" / "polyanka_video.so", std::string::npos,
         "is from another build"},
        {"cut short", own, 8192, "is cut short"},
        {"emptied", own, 0, "is empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TempDir data("e2e_no_video");
        ASSERT_TRUE(AgreeToPrivacy(data.Path().string()));
        LoneProgram lone("lone_video");
        if (c.Module) lone.BesideCut(*c.Module, c.Keep);
        Child game(
            {lone.Binary(), "--automation", "-", "--size", "640x400", "--data-dir", data.Path().string()},
            {"DISPLAY=" + display.Name(), kNoLeakCheckInWindows, "SDL_AUDIODRIVER=dummy"});
        ASSERT_TRUE(game.Running());
        std::vector<json> logs;
        auto logsOr = [&](const char* ev) {
            return [&logs, ev](const json& j) {
                if (j.value("ev", "") == "log") logs.push_back(j);
                return j.value("ev", "") == ev;
            };
        };
        ASSERT_TRUE(WaitFor(game, logsOr("scene"), std::chrono::seconds(20))) << "the menu never loaded";
        // The buttons come in once the clip has ended (in real time here).
        std::optional<json> button;
        for (auto until = Clock::now() + std::chrono::seconds(30); Clock::now() < until;) {
            game.Send("find Menu/LevelButtons/Memory\n");
            button = WaitFor(game, logsOr("object"), std::chrono::seconds(10));
            if (!button || button->value("activeInHierarchy", false)) break;
            game.Send("frames 10\n");
        }
        ASSERT_TRUE(button && button->value("activeInHierarchy", false))
            << "the menu never showed its button";
        // The player's own line for a clip it cannot play: it ended at once.
        EXPECT_EQ(LogsContaining(logs, "Videos are not played: "), 1);
        EXPECT_EQ(LogsContaining(logs, c.Says), 1);
        EXPECT_EQ(LogsContaining(logs, "Video cannot be played: video/intro.webm"), 1);
        game.Send("quit\n");
        EXPECT_EQ(game.Wait(std::chrono::seconds(20)), 0);
    }
}

}  // namespace
