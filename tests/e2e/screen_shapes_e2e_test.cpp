// The menu and every panel and window over it, through the real binary at the
// four screen shapes a child may hold (one process per shape): the consent
// panel, the menu, the information panel, the parent gate, the timer gate,
// the timer window's two pages, the rate prompt and the block screen. Each is
// looked at in the automation's dump: everything it draws is wholly on the
// screen (backdrops that cover the screen aside), no two of its controls
// cover each other, and on the menu no character stands over a control.
// A fault names the panel, the shape and the object.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/game_session.h"
#include "tests/support/menu_start.h"
#include "tests/support/parent_gate.h"
#include "tests/support/screen_shapes.h"
#include "tests/support/temp_dir.h"

using nlohmann::json;
using testsupport::GameSession;

namespace {

using testsupport::ScreenShape;

const std::string kTimer = "BlockTimer/TimerCanvas/";
// Boxes that meet by this many pixels or less do not cover each other; a box
// may stand this far out of the screen (rounding).
constexpr double kTouch = 6;
constexpr double kEdge = 1.5;

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
    static std::optional<Box> Of(const json& o, const char* key) {
        if (!o.contains(key) || !o[key].is_array() || o[key].size() != 4) return std::nullopt;
        return Box{o[key][0], o[key][1], o[key][2], o[key][3]};
    }
    bool Inside(const Box& outer) const {
        return x >= outer.x - kEdge && y >= outer.y - kEdge && x + w <= outer.x + outer.w + kEdge &&
               y + h <= outer.y + outer.h + kEdge;
    }
    std::optional<Box> Covers(const Box& o) const {
        const double x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        const double x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
        if (x1 - x0 > kTouch && y1 - y0 > kTouch) return Box{x0, y0, x1 - x0, y1 - y0};
        return std::nullopt;
    }
    std::string Text() const {
        auto px = [](double v) { return std::to_string(static_cast<long>(std::lround(v))); };
        return "[" + px(x) + ", " + px(y) + ", " + px(w) + "x" + px(h) + "]";
    }
};

bool Has(const json& o, const std::string& component) {
    for (auto& c : o.value("components", json::array()))
        if (c == component) return true;
    return false;
}

class Walk {
  public:
    Walk(GameSession& game, const ScreenShape& shape) : _game(game), _shape(shape) {}

    std::vector<std::string> faults;

    json Objects() {
        for (auto& l : _game.Run("dump"))
            if (l.value("ev", "") == "tree") return l["objects"];
        return json::array();
    }

    bool Shown(const std::string& path) {
        for (auto& l : _game.Run("find " + path))
            if (l.value("ev", "") == "object" && l.value("path", "") == path)
                return l.value("activeInHierarchy", false);
        return false;
    }

    void Fault(const std::string& panel, const std::string& what) {
        faults.push_back(panel + " at " + _shape.name + " " + std::to_string(_shape.width) + "x" +
                         std::to_string(_shape.height) + ": " + what);
    }

    // Looks at what is shown under each of `roots`; `menu` adds the rule that
    // a character stands over no control.
    void Look(const std::string& panel, const std::vector<std::string>& roots, bool menu = false) {
        const Box screen{0, 0, static_cast<double>(_shape.width), static_cast<double>(_shape.height)};
        struct Piece {
            std::string path;
            Box box;
        };
        std::vector<Piece> controls, characters;
        int seen = 0;
        for (auto& o : Objects()) {
            const std::string path = o.value("path", "");
            const bool under = std::any_of(roots.begin(), roots.end(),
                                           [&path](const std::string& r) { return path.rfind(r, 0) == 0; });
            if (!under || !o.value("activeInHierarchy", false)) continue;
            const auto drawn = Box::Of(o, "drawn");
            if (drawn && o.value("alpha", 1.0) > 0.01) {
                ++seen;
                // A shade or a backdrop covers the whole screen on purpose.
                const bool backdrop = screen.Inside(*drawn);
                if (!backdrop && !drawn->Inside(screen))
                    Fault(panel, path + " " + drawn->Text() + " leaves the screen");
                if (menu && Has(o, "Character")) characters.push_back({path, *drawn});
            }
            if (Has(o, "Button") && o.value("collider", false) && drawn && !screen.Inside(*drawn))
                if (auto hit = Box::Of(o, "hit")) controls.push_back({path, *hit});
        }
        if (seen == 0) Fault(panel, "nothing of it is shown");
        for (size_t i = 0; i < controls.size(); ++i)
            for (size_t j = i + 1; j < controls.size(); ++j) {
                // A control inside another (a key's label, a slot's star) is part of it.
                if (controls[j].path.rfind(controls[i].path + "/", 0) == 0 ||
                    controls[i].path.rfind(controls[j].path + "/", 0) == 0)
                    continue;
                if (auto c = controls[i].box.Covers(controls[j].box))
                    Fault(panel, controls[i].path + " covers " + controls[j].path + " by " + c->Text());
            }
        for (auto& ch : characters)
            for (auto& c : controls)
                if (c.path.rfind(ch.path, 0) != 0)
                    if (auto over = ch.box.Covers(c.box))
                        Fault(panel, ch.path + " stands over " + c.path + " by " + over->Text());
    }

    void PassTimerGate() { testsupport::AnswerTimerGate(_game, kTimer); }

  private:
    GameSession& _game;
    ScreenShape _shape;
};

class ScreenShapesE2E : public ::testing::TestWithParam<ScreenShape> {};

TEST_P(ScreenShapesE2E, TheMenuAndEveryPanelAndWindowFitTheScreen) {
    const ScreenShape shape = GetParam();
    testsupport::TempDir data("e2e_shapes");
    const std::string size = std::to_string(shape.width) + "x" + std::to_string(shape.height);
    GameSession game(data.Path().string(),
                     {"--seed", "3", "--size", size, "--clock", "2026-05-04T10:00:00Z"});
    ASSERT_TRUE(game.Running());
    Walk walk(game, shape);
    testsupport::ParentGateDriver gate(game);

    game.Run("wait 3");
    ASSERT_TRUE(walk.Shown("Menu/Privacy/Block"));
    walk.Look("the consent panel", {"Menu/Privacy/Block"});
    game.Run("tap Menu/Privacy/Block/Panel/Yes");
    game.Run("wait 8");
    ASSERT_TRUE(walk.Shown("Menu/LevelButtons/PlaceRoom"));
    walk.Look("the menu", {"Menu/", kTimer + "TimerButton"}, true);

    game.Run("tap Menu/SettingsButton");
    ASSERT_TRUE(walk.Shown("Menu/InfoPanel"));
    walk.Look("the information panel", {"Menu/InfoPanel"});
    game.Run("tap Menu/InfoPanel/Panel/TermsButton");
    ASSERT_TRUE(gate.Open());
    walk.Look("the parent gate", {testsupport::ParentGateDriver::kWindow});
    gate.Close();
    game.Run("tap Menu/InfoPanel/Panel/CloseButton");

    game.Run("tap " + kTimer + "TimerButton");
    ASSERT_TRUE(walk.Shown(kTimer + "TimerGate/Window"));
    walk.Look("the timer gate", {kTimer + "TimerGate"});
    walk.PassTimerGate();
    ASSERT_TRUE(walk.Shown(kTimer + "TimerWindow/SettingsPage"));
    game.Run("wait 0.3");
    walk.Look("the timer window's settings", {kTimer + "TimerWindow"});
    game.Run("tap " + kTimer + "TimerWindow/SettingsPage/StartButton");
    ASSERT_TRUE(walk.Shown(kTimer + "TimerWindow/RunningPage"));
    walk.Look("the timer window's countdown", {kTimer + "TimerWindow"});
    game.Run("tap " + kTimer + "TimerWindow/CloseButton");

    // Back from a game, with a rating due.
    game.Run("setprefs RateShow int 1");
    game.Run("setprefs RateStartTime int 0");
    game.Run("tap Menu/LevelButtons/Colors");
    game.Run("wait 1");
    game.Run("tap Game/BackButton");
    game.Run("wait 1");
    ASSERT_TRUE(walk.Shown("Menu/RatePrompt/Root/Window"));
    walk.Look("the rate prompt", {"Menu/RatePrompt/Root"});
    game.Run("tap Menu/RatePrompt/Root/CloseButton");

    // The play time runs out (twenty minutes is the picker's own choice).
    game.Run("clock +1300");
    game.Run("pause");
    game.Run("resume");
    game.Run("wait 2");
    ASSERT_TRUE(walk.Shown(kTimer + "Block"));
    walk.Look("the block screen", {kTimer + "Block", kTimer + "TimerButton"});

    for (const std::string& f : walk.faults) ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapesE2E, ::testing::ValuesIn(testsupport::kScreenShapes),
                         testsupport::ScreenShapeName);

}  // namespace
