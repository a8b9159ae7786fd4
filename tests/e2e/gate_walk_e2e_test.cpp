// A child's whole reach, through the real binary: every control of every
// panel and window the game can show is tapped, and no gate is ever answered
// right. Nothing may leave the game: not one `url` line. Then a grown-up
// answers the gate right, and each of the ways out opens.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tests/support/game_session.h"
#include "tests/support/goal_player.h"
#include "tests/support/menu_start.h"
#include "tests/support/parent_gate.h"
#include "tests/support/temp_dir.h"

using nlohmann::json;
using testsupport::GameSession;

namespace {

const std::string kTimer = "BlockTimer/TimerCanvas/";
// Place room last: it is played to its win, after which the rate prompt may come.
const std::vector<std::string> kModes = {"Colors", "Forms",  "Cooking", "Food",     "Sorting",
                                         "Sizes",  "Search", "Memory",  "PlaceRoom"};

class Child {
  public:
    explicit Child(GameSession& game) : _game(game), _gate(game) {}

    int Urls() const {
        return _game.Count([](const json& l) { return l.value("ev", "") == "url"; });
    }
    std::vector<std::string> UrlsSince(size_t from) const {
        std::vector<std::string> out;
        for (size_t i = from; i < _game.all.size(); ++i)
            if (_game.all[i].value("ev", "") == "url") out.push_back(_game.all[i]["address"]);
        return out;
    }

    bool Shown(const std::string& path) {
        for (auto& l : _game.Run("find " + path))
            if (l.value("ev", "") == "object" && l.value("path", "") == path)
                return l.value("activeInHierarchy", false);
        return false;
    }

    // Taps every shown control whose path starts with `prefix`, one at a
    // time, the tree read again after each (a tap may show new ones), each
    // once. What a tap opens over the game is dealt with as a child would:
    // a parent gate gets a wrong answer, the timer gate is closed. Controls
    // in `leave` (and close buttons, which the caller taps when done) are not
    // tapped. Stops when a tap loads another scene. Returns the taps made.
    int TapEverything(const std::string& prefix, const std::vector<std::string>& leave = {}) {
        std::set<std::string> tapped;
        int taps = 0;
        for (;;) {
            std::string next;
            for (auto& l : _game.Run("dump")) {
                if (l.value("ev", "") != "tree") continue;
                for (auto& o : l["objects"]) {
                    const std::string path = o.value("path", "");
                    if (path.rfind(prefix, 0) != 0 || !o.value("activeInHierarchy", false) ||
                        !o.value("collider", false) || tapped.count(path) || Left(path, leave))
                        continue;
                    next = path;
                    break;
                }
                if (!next.empty()) break;
            }
            if (next.empty()) return taps;
            tapped.insert(next);
            const size_t before = _game.all.size();
            const int urls = Urls();
            _game.Run("tap " + next);
            ++taps;
            EXPECT_EQ(Urls(), urls) << "a tap on " << next << " reached outside the game";
            if (_gate.Open()) _gate.AnswerWrong();
            if (Shown(kTimer + "TimerGate/Window"))
                _game.Run("tap " + kTimer + "TimerGate/Window/CloseButton");
            for (size_t i = before; i < _game.all.size(); ++i)
                if (_game.all[i].value("ev", "") == "scene") return taps;
        }
    }

    void PassTimerGate() {
        _game.Run("tap " + kTimer + "TimerButton");
        testsupport::AnswerTimerGate(_game, kTimer);
    }

    testsupport::ParentGateDriver& Gate() { return _gate; }

  private:
    static bool Left(const std::string& path, const std::vector<std::string>& leave) {
        if (path.size() >= 12 && path.compare(path.size() - 12, 12, "/CloseButton") == 0) return true;
        // The gates' own answers are never given by the walk.
        if (path.rfind(testsupport::ParentGateDriver::kWindow, 0) == 0) return true;
        if (path.rfind(kTimer + "TimerGate/", 0) == 0) return true;
        for (const auto& l : leave)
            if (path.rfind(l, 0) == 0) return true;
        return false;
    }

    GameSession& _game;
    testsupport::ParentGateDriver _gate;
};

}  // namespace

TEST(GateWalkE2E, NoTapOfAChildLeavesTheGameAndEveryWayOutOpensAfterARightAnswer) {
    testsupport::TempDir data("e2e_gate_walk");
    const auto config = data.Path() / "deployment.json";
    std::ofstream(config) << R"({"store_web_page": "https://store.example.org/polyanka",
                                 "promo_link": "https://promo.example.org/polyanka"})";
    GameSession game(data.Path().string(),
                     {"--seed", "11", "--clock", "2026-05-04T10:00:00Z", "--config", config.string()});
    ASSERT_TRUE(game.Running());
    Child child(game);

    // The consent panel of a first start: everything on it but the answer.
    game.Run("wait 3");
    ASSERT_TRUE(child.Shown("Menu/Privacy/Block"));
    EXPECT_GT(child.TapEverything("Menu/Privacy/", {"Menu/Privacy/Block/Panel/Yes"}), 2);
    EXPECT_TRUE(child.Shown("Menu/Privacy/Block")) << "the panel stays over the menu";
    // A grown-up opens both documents, and the panel is still there after.
    struct Doc {
        const char* button;
        const char* address;
    };
    for (const Doc d : {Doc{"ReadPrivacy", "https://polyanka.example.org/legal/Privacy_Policy_Kids.pdf"},
                        Doc{"ReadTerms", "https://polyanka.example.org/legal/Terms_of_Service_Kids.pdf"}}) {
        const size_t from = game.all.size();
        game.Run(std::string("tap Menu/Privacy/Block/Panel/") + d.button);
        child.Gate().PassRight();
        EXPECT_EQ(child.UrlsSince(from), std::vector<std::string>{d.address});
        EXPECT_TRUE(child.Shown("Menu/Privacy/Block"));
    }
    const int consentUrls = child.Urls();
    game.Run("tap Menu/Privacy/Block/Panel/Yes");
    game.Run("wait 8");

    // The menu and its information panel, the timer button with its gate.
    auto walk = [&](const std::string& prefix, const std::vector<std::string>& leave = {}) {
        const int before = child.Urls();
        const int taps = child.TapEverything(prefix, leave);
        EXPECT_EQ(child.Urls(), before) << "after the controls under " << prefix;
        return taps;
    };
    const std::vector<std::string> levelButtons = {"Menu/LevelButtons/"};
    EXPECT_GT(walk("Menu/", levelButtons), 3);
    game.Run("tap Menu/SettingsButton");
    EXPECT_GE(walk("Menu/InfoPanel/"), 3);
    game.Run("tap Menu/InfoPanel/Panel/CloseButton");
    walk(kTimer, {kTimer + "TimerWindow/"});

    // The timer window, reached by a parent: every control in it.
    child.PassTimerGate();
    ASSERT_TRUE(child.Shown(kTimer + "TimerWindow"));
    EXPECT_GT(walk(kTimer + "TimerWindow/"), 5);
    game.Run("tap " + kTimer + "TimerWindow/CloseButton");

    // Each game: every control of its scene, then back to the menu; the first
    // is played to its win and its win window's controls are tapped too.
    for (const std::string& mode : kModes) {
        SCOPED_TRACE(mode);
        game.Run("tap Menu/LevelButtons/" + mode);
        game.Run("wait 4");
        if (mode == kModes.back()) {
            testsupport::GoalPlayer player(game);
            ASSERT_GT(player.PlayToWin(40), 0);
            walk("Game/WinWindow/", {"Game/WinWindow/ContinueButton"});
            game.Run("wait 11");
            continue;
        }
        // The whole scene: pieces, characters, the tap area, the corner buttons.
        EXPECT_GT(walk("", {"Game/BackButton"}), 3);
        if (child.Shown("Game/BackButton")) game.Run("tap Game/BackButton");
        if (child.Shown("Game/WinWindow")) game.Run("wait 11");
        game.Run("wait 1");
        ASSERT_TRUE(child.Shown("Menu/LevelButtons/PlaceRoom")) << "back on the menu";
        // A tap game walked through may have been won: its prompt is closed as a child would.
        if (child.Shown("Menu/RatePrompt/Root")) game.Run("tap Menu/RatePrompt/Root/CloseButton");
    }

    // The rate prompt, on a visit from a game a day later.
    auto toThePrompt = [&] {
        game.Run("clock +86500");
        game.Run("tap Menu/LevelButtons/Sizes");
        game.Run("wait 1");
        game.Run("tap Game/BackButton");
        game.Run("wait 1");
    };
    toThePrompt();
    ASSERT_TRUE(child.Shown("Menu/RatePrompt/Root/Window"));
    const std::string row = "Menu/RatePrompt/Root/Window/Panel/RatingRow/";
    walk("Menu/RatePrompt/");
    game.Run("tap " + row + "Slot5");
    walk("Menu/RatePrompt/");
    EXPECT_TRUE(child.Shown("Menu/RatePrompt/Root/Window")) << "no wrong answer changed the prompt";
    EXPECT_EQ(child.Urls(), consentUrls) << "nothing but the grown-up's two documents was opened";

    // A grown-up: the complaint mail, then a day later the store page.
    size_t from = game.all.size();
    game.Run("tap Menu/RatePrompt/Root/Window/Panel/ComplainButton");
    child.Gate().PassRight();
    EXPECT_EQ(child.UrlsSince(from), std::vector<std::string>{"mailto:support@polyanka.example.org"});
    EXPECT_FALSE(child.Shown("Menu/RatePrompt/Root")) << "the complaint closes the whole prompt";
    toThePrompt();
    ASSERT_TRUE(child.Shown("Menu/RatePrompt/Root/Window"));
    game.Run("tap " + row + "Slot5");
    game.Run("tap " + row + "RateGreen");
    from = game.all.size();
    child.Gate().PassRight();
    EXPECT_EQ(child.UrlsSince(from), std::vector<std::string>{"https://store.example.org/polyanka"});

    // The block screen when the time is up: nothing on it leads anywhere.
    const int urls = child.Urls();
    child.PassTimerGate();
    game.Run("tap " + kTimer + "TimerWindow/SettingsPage/StartButton");
    game.Run("tap " + kTimer + "TimerWindow/CloseButton");
    game.Run("wait 1201");
    ASSERT_TRUE(child.Shown(kTimer + "Block"));
    walk(kTimer);
    walk("Menu/");
    EXPECT_TRUE(child.Shown(kTimer + "Block"));
    EXPECT_EQ(child.Urls(), urls);
    // Every command was carried out (a look for a gate a game scene has not is no fault).
    for (const json& l : game.all)
        if (l.value("command", "").rfind("find ", 0) != 0) {
            EXPECT_NE(l.value("ev", ""), "error") << l.dump();
        }
}
