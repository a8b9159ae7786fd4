// The cast of every game scene as the child sees it: the onlookers and the
// visitor stand clear of every piece, target and slot on wide and narrow
// screens, and a press on a piece reaches the piece, not a character.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/automation_goal.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/input/collider2d.h"
#include "engine/input/pointer_hit.h"
#include "engine/input/pointer_router.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "parental/block_timer.h"
#include "presentation/character.h"
#include "presentation/character_controller.h"
#include "scenes/scene_table.h"
#include "shell/audio_controller.h"
#include "tests/support/recording_audio.h"
#include "tests/support/scene_table_file.h"

using engine::GameObject;
using engine::Vec2;

namespace {

// An axis-aligned rectangle in world units, with min at the smaller x and y.
struct Box {
    Vec2 min, max;
    bool Overlaps(const Box& o) const {
        // The comparisons are strict, so boxes that only share an edge do not overlap: for x
        // ranges 0..10 and 10..20 the test 10 < 10 fails.
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    Box Shifted(float dx, float dy = 0) const { return {{min.x + dx, min.y + dy}, {max.x + dx, max.y + dy}}; }
    Vec2 Centre() const { return {(min.x + max.x) / 2, (min.y + max.y) / 2}; }
    // Boxes that lie apart give a result with min beyond max: x 0..2 clipped to 5..9 becomes min
    // 5, max 2. Ask Empty() before using the centre or the overlap of a clipped box.
    Box Clipped(const Box& to) const {
        return {{std::max(min.x, to.min.x), std::max(min.y, to.min.y)},
                {std::min(max.x, to.max.x), std::min(max.y, to.max.y)}};
    }
    bool Empty() const { return min.x >= max.x || min.y >= max.y; }
};

std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "[" << b.min.x << "," << b.min.y << " .. " << b.max.x << "," << b.max.y << "]";
}

// The collider's world box, axis aligned.
Box BoxOf(const engine::Collider2D& c) {
    const engine::ColliderShape s = c.Shape();
    // A turned box reaches along each world axis as far as the sum of its two half axes, taken
    // without sign. With half axes (3, 4) and (-4, 3) the half size is 3 + 4 = 7 across and 4 + 3
    // = 7 up.
    Vec2 h = s.Type == engine::ColliderShape::Kind::Circle
                 ? Vec2{s.Radius, s.Radius}
                 : Vec2{std::abs(s.HalfX.x) + std::abs(s.HalfY.x), std::abs(s.HalfX.y) + std::abs(s.HalfY.y)};
    return {{s.Center.x - h.x, s.Center.y - h.y}, {s.Center.x + h.x, s.Center.y + h.y}};
}

struct Screen {
    int w, h;
    const char* name;
};

// The names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores, and they must differ from each other.
const Screen kScreens[] = {{1920, 1080, "Wide"}, {1920, 1200, "Sixteen10"}, {1440, 1080, "Four3"}};

struct SceneCase {
    int number;
    EGameMode mode;
    Screen screen;
    std::string layout;
};

// GoogleTest finds this by the parameter's type and uses it to describe a failing case.
void PrintTo(const SceneCase& c, std::ostream* os) {
    *os << ToString(c.mode) << " scene " << c.number << " on " << c.screen.w << "x" << c.screen.h;
}

// Every game scene on every screen shape.
std::vector<SceneCase> GameScenes() {
    // Every row is repeated for each screen, so 10 rows make 30 cases.
    std::vector<SceneCase> out;
    for (const scenes::SceneRow& row : testsupport::ShippedSceneTable())
        for (const Screen& screen : kScreens) out.push_back({row.SceneNumber, row.Mode, screen, row.Layout});
    return out;
}

// The Food game seats its own guests and the Search game has its own asker:
// they have a visitor only; any other scene has onlookers unless its layout's
// cast says it has none.
bool HasOnlookers(const SceneCase& c) {
    if (c.mode == EGameMode::Food || c.mode == EGameMode::Search) return false;
    std::ifstream in(std::filesystem::path(POLYANKA_ASSETS_DIR) / c.layout);
    // With exceptions turned off, a file that cannot be parsed gives a value that is no object,
    // and the answer below is then true.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    // A missing "cast" or "onlookers" counts as true; only an explicit false removes the
    // onlookers.
    return !doc.is_object() || doc.value("/cast/onlookers"_json_pointer, true);
}

class SceneCastTest : public ::testing::TestWithParam<SceneCase> {
  protected:
    SceneCastTest() : rt(Options()) {}
    // Static, because the constructor calls it while the members are still being built.
    static engine::RuntimeOptions Options() {
        engine::RuntimeOptions o;
        o.app.assetsPath = POLYANKA_ASSETS_DIR;
        return o;
    }

    // Brings up the scene of the current case. The seed is set first so that random draws repeat
    // from run to run, and the screen size, the audio and the block timer are in place before the
    // scene is built. After one second of frames it looks for the scene's own character
    // controller; `manager` stays null if there is none, so the test must check it.
    void Open(uint64_t seed) {
        engine::Random::InitState(seed);
        engine::Screen::SetSize(GetParam().screen.w, GetParam().screen.h);
        audio.Configure(testsupport::AllGroupNames());
        GameObject::Create("AudioController")->AddComponent<AudioController>();
        GameObject::Create("BlockTimer")->AddComponent<Nivra::Timer::BlockTimer>();
        rt.SetBuildList(scenes::BuildList(nullptr, testsupport::ShippedSceneTable()));
        rt.LoadSceneNow(GetParam().number);
        Frames(60);
        for (GameObject* o : Objects())
            if (auto* c = o->GetComponent<CharacterController>(); c && !c->_isMainMenu) manager = c;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Tick(1 / 60.f);
    }
    // Gathers the objects without filtering by activity, so callers check that themselves. The
    // list is a snapshot of raw pointers: take a new one after frames have run.
    std::vector<GameObject*> Objects() const {
        std::vector<GameObject*> all;
        for (engine::Scene* s : rt.LoadedScenes())
            for (auto& root : s->Roots()) root->Walk([&](GameObject& o) { all.push_back(&o); });
        return all;
    }
    // The screen as world units.
    Box Visible() const {
        engine::Camera* cam = engine::Camera::Main();
        engine::Vec3 a = cam->ScreenToWorld({0, 0});
        engine::Vec3 b = cam->ScreenToWorld(
            {static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())});
        // The corners are sorted on each axis, so the box is right whichever way screen y runs
        // against world y.
        return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    }

    struct Piece {
        std::string path;
        Box box;
        // Borrowed from the scene, and null for entries that stand for a target.
        engine::Collider2D* collider;
    };
    // Every piece on screen with its collider, and where each piece's right
    // drop would put it (a piece-sized box round its target).
    void CollectPieces(std::vector<Piece>& pieces, std::vector<Piece>& targets) const {
        for (GameObject* o : Objects()) {
            for (auto& c : o->Components()) {
                // A piece is recognised by its ability to report a goal, not by its game's type,
                // so one search serves all the games.
                auto* goal = dynamic_cast<engine::ReportsAutomationGoal*>(c.get());
                if (!goal) continue;
                auto* collider = o->GetComponentInChildren<engine::Collider2D>(true);
                if (!collider) continue;
                const Box box = BoxOf(*collider);
                // Only active objects count as pieces, but the target below is recorded for
                // inactive ones too, so a piece that is not out yet still keeps its landing place
                // clear.
                if (o->ActiveInHierarchy()) pieces.push_back({o->Path(), box, collider});
                const engine::AutomationGoal g = goal->Goal();
                // The box keeps its size and moves so that its centre lands on the drop point:
                // centre (100, 50) and drop point (300, -20) shift it by (200, -70).
                if (g.kind == engine::AutomationGoal::Kind::DropAt)
                    targets.push_back({o->Path() + " at its target",
                                       box.Shifted(g.dropAt.x - box.Centre().x, g.dropAt.y - box.Centre().y),
                                       nullptr});
            }
        }
    }

    // Only what can be seen matters. Both boxes are cut to the screen first, so an overlap beyond
    // the edge passes, and a character wholly off screen has nothing to cover.
    void ExpectClear(const std::string& who, const Box& character, const std::vector<Piece>& things) {
        const Box screen = Visible();
        const Box seen = character.Clipped(screen);
        if (seen.Empty()) return;
        for (const Piece& p : things) {
            const Box piece = p.box.Clipped(screen);
            EXPECT_FALSE(!piece.Empty() && seen.Overlaps(piece))
                << who << " " << character << " covers " << p.path << " " << p.box;
        }
    }

    // Declared before the runtime, so it is built first and destroyed last and outlives the
    // scene's objects.
    testsupport::RecordingAudio audio;
    engine::Runtime rt;
    CharacterController* manager = nullptr;
};

TEST_P(SceneCastTest, OnlookersAndTheVisitorStandClearOfEveryPieceAndTargetAndLeaveThemPickable) {
    const Screen& screen = GetParam().screen;
    Open(7);
    ASSERT_NE(manager, nullptr) << "the scene has no characters";

    if (HasOnlookers(GetParam())) {
        EXPECT_TRUE(manager->_needSideCharacter) << "the roster breaks the placement rules";
        ASSERT_EQ(manager->_sideChars.size(), 2u);
    } else {
        EXPECT_TRUE(manager->_sideChars.empty());
    }
    std::vector<Piece> pieces, targets;
    CollectPieces(pieces, targets);
    // With no pieces found, every check below would pass without testing anything.
    ASSERT_FALSE(pieces.empty());

    for (auto& side : manager->_sideChars) {
        ASSERT_TRUE(side);
        auto* body = side->GetGameObject()->GetComponent<engine::Collider2D>();
        ASSERT_NE(body, nullptr);
        const std::string who = "onlooker " + side->GetGameObject()->Name();
        const Box box = BoxOf(*body);
        // Being off screen is a failure only at 16:9, tested in whole numbers: 1920 * 9 = 17280 =
        // 1080 * 16. At 1920x1200 the right side is 19200, so an onlooker may stand outside the
        // view there.
        EXPECT_FALSE(box.Clipped(Visible()).Empty() && screen.w * 9 == screen.h * 16)
            << who << " is off a 16:9 screen";
        ExpectClear(who, box, pieces);
        ExpectClear(who, box, targets);
    }

    // The cooks stand clear too, and a press on one makes it laugh.
    for (GameObject* o : Objects()) {
        auto* cook = o->GetComponent<Character>();
        if (!cook || !cook->Data.IsCookingCharacter || !o->ActiveInHierarchy()) continue;
        auto* body = o->GetComponent<engine::Collider2D>();
        ASSERT_NE(body, nullptr) << o->Path();
        const Box box = BoxOf(*body);
        ExpectClear("cook " + o->Name(), box, pieces);
        ExpectClear("cook " + o->Name(), box, targets);
        const Box seen = box.Clipped(Visible());
        if (seen.Empty()) continue;
        // The press goes to the centre of the visible part, since the centre of the whole box may
        // lie off screen. Press and release each get a frame of their own, so the router handles
        // them one after the other.
        rt.Service<engine::PointerRouter>().InjectPress(
            engine::Camera::Main()->WorldToScreen({seen.Centre().x, seen.Centre().y, 0}));
        Frames(1);
        rt.Service<engine::PointerRouter>().InjectRelease(
            engine::Camera::Main()->WorldToScreen({seen.Centre().x, seen.Centre().y, 0}));
        Frames(1);
        EXPECT_TRUE(cook->Data.IsPick) << o->Path() << " does not answer a tap";
        ASSERT_TRUE(cook->Animation);
        EXPECT_EQ(cook->Animation->CurrentAnimationName(), "Happy") << o->Path();
    }

    // Idle long enough for a visitor; it rests where it came up, and may
    // have come up anywhere in the range.
    for (int s = 0; s < CharacterController::kShowMaxSeconds + 2 && !manager->_activeCharacter; ++s)
        Frames(60);
    // The loop above runs a second of frames at a time and stops at the first visitor, after at
    // most kShowMaxSeconds + 2 rounds.
    ASSERT_TRUE(manager->_activeCharacter) << "no visitor after the idle time";
    // One and a half seconds more, so that the box is measured with the visitor at rest and not on
    // its way up.
    Frames(90);
    Character* visitor = manager->_activeCharacter.Get();
    auto* body = visitor->GetGameObject()->GetComponent<engine::Collider2D>();
    ASSERT_NE(body, nullptr);
    const Box at = BoxOf(*body);
    const float x = visitor->GetTransform().Position().x;
    std::vector<Box> places = {at};
    // A visitor at its custom position is tested only there. Any other is also tested at both ends
    // of the range by moving its box sideways: from x = 100 to an end at 250 the shift is 150.
    if (std::abs(x - visitor->Data.CustomPositionForSideJumppCharacters.x) > 1e-4f)
        for (float end : manager->CustomRangeForPositions) places.push_back(at.Shifted(end - x));
    // CollectPieces appends, and the scene has moved on during the wait, so the old entries must
    // go first.
    pieces.clear();
    targets.clear();
    CollectPieces(pieces, targets);
    for (const Box& b : places) {
        ExpectClear("visitor " + visitor->GetGameObject()->Name(), b, pieces);
        ExpectClear("visitor " + visitor->GetGameObject()->Name(), b, targets);
    }

    // A press in the middle of each piece on screen reaches that piece.
    engine::Camera* cam = engine::Camera::Main();
    for (const Piece& p : pieces) {
        const Box seen = p.box.Clipped(Visible());
        // A piece whose collider is switched off cannot take a press, so it is left out.
        if (seen.Empty() || !p.collider->Enabled()) continue;
        const Vec2 px = cam->WorldToScreen({seen.Centre().x, seen.Centre().y, 0});
        auto hit = engine::HitTestScreen(px);
        ASSERT_TRUE(hit.has_value()) << p.path;
        // The search goes up through the parents, so a hit on a child of a character counts as a
        // hit on the character.
        EXPECT_EQ(hit->Object->GetComponentInParent<Character>(), nullptr)
            << "a press on " << p.path << " lands on " << hit->Object->Path();
    }
}

INSTANTIATE_TEST_SUITE_P(GameScenes, SceneCastTest, ::testing::ValuesIn(GameScenes()),
                         [](const ::testing::TestParamInfo<SceneCase>& info) {
                             // Mode, number and screen name run together keep the names unique, as
                             // GoogleTest requires; scene 4 on the first screen ends in "4Wide".
                             return ToString(info.param.mode) + std::to_string(info.param.number) +
                                    info.param.screen.name;
                         });

}  // namespace
