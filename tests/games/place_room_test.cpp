#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/input/pointer_router.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "games/placeroom/place_controller.h"
#include "games/placeroom/place_room_scene.h"
#include "parental/block_timer.h"
#include "presentation/character_controller.h"
#include "presentation/tutor_controller.h"
#include "scenes/scene_table.h"
#include "shell/audio_controller.h"
#include "tests/support/recording_audio.h"

using engine::GameObject;
using engine::Vec3;

namespace {

// The real Place room scene from its layout, with silent clips.
class PlaceRoomTest : public ::testing::Test {
  protected:
    PlaceRoomTest() : rt(Options()) {}

    static engine::RuntimeOptions Options() {
        engine::RuntimeOptions o;
        o.app.assetsPath = POLYANKA_ASSETS_DIR;
        return o;
    }

    void Open(uint64_t seed, int screenWidth = 1920, int screenHeight = 1080) {
        engine::Random::InitState(seed);
        engine::Screen::SetSize(screenWidth, screenHeight);
        audio.Configure(testsupport::AllGroupNames());
        GameObject::Create("AudioController")->AddComponent<AudioController>();
        GameObject::Create("BlockTimer")->AddComponent<Nivra::Timer::BlockTimer>();
        rt.SetBuildList(
            {{"room", scenes::FromLayout(BuildPlaceRoomScene, "pictures/placeroom/layout.json")}});
        rt.LoadSceneNow(0);
        Frames(40);
        game = rt.FindObject("PlaceRoom")->GetComponent<PlaceController>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Tick(1 / 60.f);
    }
    engine::Vec2 Px(Vec3 world) { return engine::Camera::Main()->WorldToScreen(world); }
    // The thing's picture on screen, in pixels: left, top, right, bottom.
    std::array<float, 4> ScreenBox(PlaceModel* m) {
        const engine::Transform& t = m->GetTransform();
        const Vec3 scale = t.LossyScale();
        const engine::Vec2 half = m->GetGameObject()->GetComponent<engine::SpriteRenderer>()->Size * 0.5f;
        const Vec3 c = t.Position();
        engine::Vec2 a = Px({c.x - half.x * scale.x, c.y + half.y * scale.y, c.z});
        engine::Vec2 b = Px({c.x + half.x * scale.x, c.y - half.y * scale.y, c.z});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }
    engine::PointerRouter& Router() { return rt.Service<engine::PointerRouter>(); }
    bool PlaceShown(PlaceModel* m) { return m->SpritePlace->GetGameObject()->ActiveSelf(); }
    Vec3 PlaceOf(PlaceModel* m) { return m->SpritePlace->GetTransform().Position(); }

    void Pick(PlaceModel* m) {
        Router().InjectPress(Px(m->GetTransform().Position()));
        Frames(1);
    }
    void DropAt(Vec3 world) {
        Router().InjectMove(Px(world));
        Frames(1);
        Router().InjectRelease(Px(world));
        Frames(1);
    }

    testsupport::RecordingAudio audio;
    engine::Runtime rt;
    PlaceController* game = nullptr;
};

}  // namespace

TEST_F(PlaceRoomTest, AboutHalfOfTheStartsShowEverySilhouette) {
    int allShown = 0;
    const int starts = 40;
    for (int seed = 0; seed < starts; ++seed) {
        engine::Random::InitState(seed);
        testsupport::RecordingAudio silent;  // outlives the runtime that plays on it
        engine::Runtime each(Options());
        silent.Configure(testsupport::AllGroupNames());
        each.SetBuildList(
            {{"room", scenes::FromLayout(BuildPlaceRoomScene, "pictures/placeroom/layout.json")}});
        each.LoadSceneNow(0);
        auto* c = each.FindObject("PlaceRoom")->GetComponent<PlaceController>();
        int shown = 0;
        for (PlaceModel* m : c->_models) shown += m->SpritePlace->GetGameObject()->ActiveSelf();
        ASSERT_TRUE(shown == 0 || shown == static_cast<int>(c->_models.size()));
        EXPECT_EQ(c->_needSpritePlaceEnable, shown == 0);
        allShown += shown > 0;
    }
    EXPECT_GT(allShown, starts / 4);
    EXPECT_LT(allShown, starts * 3 / 4);
}

TEST_F(PlaceRoomTest, HeldThingsShowTheirSilhouetteAndTakeTheirRoomSize) {
    // Find a seed of the on-pick variant whose first thing is shrunk on the tray
    // (which thing comes first depends on every draw of the scene, the
    // characters' included).
    for (uint64_t seed = 1;; ++seed) {
        Open(seed);
        if (game->_needSpritePlaceEnable && game->_currentModel &&
            game->_currentModel->GetTransform().LocalScale().x < 0.99f)
            break;
        rt.LoadSceneNow(0);
    }
    PlaceModel* m = game->_currentModel;
    ASSERT_NE(m, nullptr);
    float shownScale = m->GetTransform().LocalScale().x;
    EXPECT_LT(shownScale, 1.0f);  // shrunk to fit the tray
    EXPECT_FALSE(PlaceShown(m));
    Pick(m);
    EXPECT_TRUE(PlaceShown(m));
    EXPECT_FLOAT_EQ(m->GetTransform().LocalScale().x, 1);
    DropAt({0, 0, 0});  // nobody's place
    EXPECT_FALSE(PlaceShown(m));
    EXPECT_FLOAT_EQ(m->GetTransform().LocalScale().x, shownScale);
    Frames(70);
    Pick(m);
    DropAt(PlaceOf(m));
    EXPECT_TRUE(m->Data.IsSet);
    EXPECT_FALSE(PlaceShown(m));
    EXPECT_FLOAT_EQ(m->GetTransform().LocalScale().x, game->_scaleFromObject.x);
    EXPECT_NE(game->_currentModel, m);  // the next thing came at once
}

TEST_F(PlaceRoomTest, WithAllSilhouettesARightDropHidesItsOwnAndAWrongOneLeavesIt) {
    for (uint64_t seed = 1;; ++seed) {
        Open(seed);
        if (!game->_needSpritePlaceEnable) break;
        rt.LoadSceneNow(0);
    }
    PlaceModel* m = game->_currentModel;
    EXPECT_TRUE(PlaceShown(m));
    Pick(m);
    DropAt({0, 0, 0});
    EXPECT_TRUE(PlaceShown(m));
    Frames(70);
    Pick(m);
    DropAt(PlaceOf(m));
    EXPECT_FALSE(PlaceShown(m));
    EXPECT_TRUE(PlaceShown(game->_currentModel));
}

TEST_F(PlaceRoomTest, AfterTheWinTheHintHasNoHandToShow) {
    Open(3);
    int placed = 0;
    while (PlaceModel* m = game->GetTargetModelFromActiveModels()) {
        Pick(m);
        DropAt(PlaceOf(m));
        Frames(40);
        ASSERT_LE(++placed, 12);
    }
    EXPECT_EQ(placed, 12);
    GameObject* tutor = rt.FindObject("TutorController");
    ASSERT_NE(tutor, nullptr);
    EXPECT_FALSE(tutor->ActiveSelf());
    int targets = 0, owner;
    TutorController::OnChangeTarget.Add(&owner, [&](GameObject*) { ++targets; });
    Frames(60 * 8);  // past the idle time: the countdown ends, with nobody listening
    TutorController::OnChangeTarget.Remove(&owner);
    EXPECT_EQ(targets, 1);  // it still names the last thing, already placed
    EXPECT_EQ(audio.Count("CollectItem03"), 12);
    EXPECT_TRUE(rt.FindObject("Game/WinWindow")->ActiveSelf());
}

// A right drop hops the thing 2 units (200 design pixels) up and back: from the
// places in the room's layout file, all of every hop must show on the design screen.
TEST_F(PlaceRoomTest, EveryThingStaysOnTheScreenWhileItHopsOnItsPlace) {
    Open(5);
    ASSERT_EQ(game->_models.size(), 12u);  // every thing of the layout
    int placed = 0;
    while (PlaceModel* m = game->GetTargetModelFromActiveModels()) {
        const std::string name = m->GetGameObject()->Name();
        Pick(m);
        DropAt(PlaceOf(m));
        ASSERT_TRUE(m->Data.IsSet) << name;
        const std::array<float, 4> rest = ScreenBox(m);
        std::array<float, 4> reach = rest;  // the union of every frame of the hop
        for (int frame = 0; frame < 40; ++frame) {
            Frames(1);
            const std::array<float, 4> now = ScreenBox(m);
            reach = {std::min(reach[0], now[0]), std::min(reach[1], now[1]), std::max(reach[2], now[2]),
                     std::max(reach[3], now[3])};
        }
        EXPECT_NEAR(rest[1] - reach[1], 200, 2) << name << " did not hop its 2 units";
        EXPECT_GE(reach[0], 0) << name;
        EXPECT_GE(reach[1], 0) << name << " hops out of the top of the screen";
        EXPECT_LE(reach[2], 1920) << name;
        EXPECT_LE(reach[3], 1080) << name;
        ASSERT_LE(++placed, 12);
    }
    EXPECT_EQ(placed, 12);
}

TEST_F(PlaceRoomTest, OnA4By3ScreenEveryPlaceCanBeReached) {
    // The room is fitted by its height and cut at the sides: 1440 of its 1920 px show.
    Open(5, 1440, 1080);
    for (PlaceModel* m : game->_models) {
        const engine::Vec2 at = Px(PlaceOf(m));
        EXPECT_TRUE(at.x >= 0 && at.x <= 1440 && at.y >= 0 && at.y <= 1080)
            << m->GetGameObject()->Name() << " has its place off the screen, at " << at.x << ", " << at.y;
    }
}

// The room's cast: two onlookers from a roster that keeps the placement rules,
// and a visitor after the child has been idle.
TEST_F(PlaceRoomTest, OnlookersStandAtTheSidesAndAVisitorComesWhenTheChildIsIdle) {
    Open(12);
    auto* characters = rt.FindObject("PlaceRoom/Characters")->GetComponent<CharacterController>();
    ASSERT_NE(characters, nullptr);
    ASSERT_EQ(characters->_sideChars.size(), 2u);
    std::vector<ECharacterType> roster;
    for (auto& c : characters->_sideChars) roster.push_back(c->Data.Type);
    for (auto& c : characters->_chars) roster.push_back(c->Data.Type);
    std::ifstream in(std::string(POLYANKA_ASSETS_DIR) + "/pictures/placeroom/layout.json");
    const nlohmann::json cast = nlohmann::json::parse(in)["cast"];
    EXPECT_EQ(roster.size(), cast["characters"].size());
    EXPECT_LT(characters->_sideChars[0]->GetTransform().Position().x, -7);
    EXPECT_GT(characters->_sideChars[1]->GetTransform().Position().x, 7);
    EXPECT_FALSE(characters->_activeCharacter);
    Frames(15 * 60);
    ASSERT_TRUE(characters->_activeCharacter);
    // Where the layout brings it up, clear of every place on the floor.
    const float x = characters->_activeCharacter->GetTransform().Position().x * 100;
    EXPECT_GE(x, cast["jumpInX"][0].get<float>() - 0.01f);
    EXPECT_LE(x, cast["jumpInX"][1].get<float>() + 0.01f);
}

// A thing the child holds is drawn in front of every character, the visitor
// who has jumped in included, wherever it is held.
TEST_F(PlaceRoomTest, AHeldThingIsDrawnInFrontOfTheVisitor) {
    Open(12);
    auto* characters = rt.FindObject("PlaceRoom/Characters")->GetComponent<CharacterController>();
    Frames(15 * 60);
    Character* visitor = characters->_activeCharacter.Get();
    ASSERT_NE(visitor, nullptr);
    PlaceModel* m = game->_currentModel;
    Pick(m);
    const Vec3 over = visitor->GetTransform().Position() + Vec3{0, 1.5f, 0};
    Router().InjectMove(Px(over));
    Frames(2);
    engine::DrawList list;
    list.Build(rt);
    int lastOfCast = -1, firstOfThing = -1;
    const auto& items = list.Items();
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const engine::Component* source = items[static_cast<size_t>(i)].Source;
        if (!source) continue;
        const GameObject* o = source->GetGameObject();
        if (o->GetComponent<Character>()) lastOfCast = i;
        if (o == m->GetGameObject() && firstOfThing < 0) firstOfThing = i;
    }
    ASSERT_GE(lastOfCast, 0);
    ASSERT_GE(firstOfThing, 0);
    EXPECT_GT(firstOfThing, lastOfCast) << "the held thing comes after every character in the drawing order";
}
