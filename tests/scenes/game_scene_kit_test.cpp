/*
 * Builds game scenes through the kit, from a setup or from layout text, and finds the results by
 * object path and component. Small fake controllers hold just the members that AddController and
 * AddDragController fill, so the wiring can be read off them. The fixture's Load sets the screen
 * size, registers the builder, loads the scene and ticks once; tests with a layout mostly do these
 * steps themselves. After that they compare fields, raise clicks or inject pointer presses.
 */
#include "kit/game_scene_kit.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/box_collider2d.h"
#include "engine/input/button.h"
#include "engine/input/pointer_handler.h"
#include "engine/input/pointer_router.h"
#include "engine/input/trigger_handler.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "kit/layout_file.h"
#include "presentation/pointer_clicker.h"
#include "presentation/tutor_controller.h"
#include "presentation/win_window_controller.h"
#include "shell/camera_manager.h"
#include "shell/game_scene_music_manager.h"
#include "shell/level_button.h"

using engine::GameObject;

namespace {

// Only what the kit wires: any controller with these members fits.
class FakeGame : public engine::Component {
  public:
    // The kit reaches these members by name, without a common interface, so a renamed one no
    // longer fits.
    engine::Ref<GameObject> WinWindow;
    engine::Ref<GameObject> BackButton;
    engine::Ref<engine::Component> _tutorController;
    // Static, so the count can still be read after the controller is destroyed. It is shared by
    // all fixtures, and a test must set it to zero before counting.
    static inline int continues = 0;
    void ClickContinueAfterShowWindow() { ++continues; }
};

// Owns a runtime and the controller of the scene last loaded; game is null until Load has run the
// builder.
class GameSceneKitTest : public ::testing::Test {
  protected:
    GameSceneKitTest() : rt(Options()) {}
    static engine::RuntimeOptions Options() {
        engine::RuntimeOptions o;
        o.app.assetsPath = POLYANKA_ASSETS_DIR;
        return o;
    }
    // The setup is copied into the builder, so it does not depend on the caller's object when the
    // scene is built.
    void Load(kit::GameSceneSetup setup) {
        engine::Screen::SetSize(1920, 1080);
        rt.SetBuildList({{"game", [this, setup](engine::Scene&) {
                              kit::GameScene scene = kit::MakeGameScene(setup);
                              game = scene.AddController<FakeGame>();
                          }}});
        rt.LoadSceneNow(0);
        rt.Tick(1 / 60.f);
    }
    // Raises the click event itself, which also works while the win window is still closed. The
    // assertion leaves only this helper, not the calling test.
    void ClickContinue() {
        GameObject* button = rt.FindObject("Game/WinWindow/ContinueButton");
        ASSERT_NE(button, nullptr);
        button->GetComponent<engine::Button>()->OnClick.Raise();
    }

    engine::Runtime rt;
    FakeGame* game = nullptr;
};

}  // namespace

TEST_F(GameSceneKitTest, BuildsTheFixedPiecesAndWiresThemToTheController) {
    kit::GameSceneSetup setup;
    // A name unlike the default picture or canvas: root and picture are found under Garden, while
    // the window and the back button sit under Game whatever the root is called.
    setup.RootName = "Garden";
    setup.Picture = "pictures/placeroom/room.svg";
    setup.IdleSecondsBeforeHint = 7;
    setup.SearchHint = true;
    setup.Music = PlayListNames::Music;
    Load(setup);

    GameObject* root = rt.FindObject("Garden");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetComponent<FakeGame>(), game);
    auto* picture = rt.FindObject("Garden/Picture")->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(picture->Sprite, "pictures/placeroom/room.svg");
    // The camera is bounded by this very picture object, not by a copy of its size.
    EXPECT_EQ(root->GetComponent<CameraManager>()->_cameraBounds.Get(), picture);
    ASSERT_NE(engine::Camera::Main(), nullptr);
    EXPECT_EQ(rt.FindObject("MusicManager")->GetComponent<GameSceneMusicManager>()->PlayList,
              PlayListNames::Music);

    GameObject* window = rt.FindObject("Game/WinWindow");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(game->WinWindow.Get(), window);
    EXPECT_FALSE(window->ActiveSelf()) << "the win window waits for the win";
    EXPECT_NE(window->GetComponent<WinWindowController>(), nullptr);

    GameObject* back = rt.FindObject("Game/BackButton");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(game->BackButton.Get(), back);
    EXPECT_EQ(back->GetComponent<LevelButton>()->Mode, EGameMode::Menu);

    auto* tutor = rt.FindObject("TutorController")->GetComponent<TutorController>();
    EXPECT_EQ(game->_tutorController.Get(), tutor);
    EXPECT_FLOAT_EQ(tutor->TimeDurationForTutor, 7);
    EXPECT_TRUE(tutor->IsSearchGame());
}

TEST_F(GameSceneKitTest, TheContinueButtonReachesTheControllerOnlyWhileItLives) {
    kit::GameSceneSetup setup;
    setup.RootName = "Room";
    setup.Picture = "pictures/placeroom/room.svg";
    Load(setup);
    FakeGame::continues = 0;
    ClickContinue();
    EXPECT_EQ(FakeGame::continues, 1);

    // Only the root with the controller goes. The window is under Game and stays, so its button
    // can still be clicked after the next frame.
    GameObject::Destroy(rt.FindObject("Room"));
    rt.Tick(1 / 60.f);
    ClickContinue();  // the controller is gone: nothing to call, and no crash
    EXPECT_EQ(FakeGame::continues, 1);
}

namespace {

// Counts the presses that reach a piece.
class PressCounter : public engine::Component, public engine::PointerHandler {
  public:
    int presses = 0;
    void OnPointerDown(const engine::PointerEvent&) override { ++presses; }
};

// Counts the colliders a dragged piece's trigger reports as entered.
class EnterCounter : public engine::Component, public engine::ITriggerHandler {
  public:
    int enters = 0;
    void OnTriggerEnter2D(engine::Collider2D&) override { ++enters; }
};

// Counts the active root objects whose name starts with Sparkle, which takes in numbered copies,
// and checks on the way that each lies at the clicker's depth.
int PlayingSparkles(engine::Runtime& rt) {
    int n = 0;
    for (auto& r : rt.ActiveScene()->Roots())
        if (r->Name().rfind("Sparkle", 0) == 0 && r->ActiveInHierarchy()) {
            EXPECT_FLOAT_EQ(r->GetTransform().Position().z, PointerClicker::kWorldZ);
            ++n;
        }
    return n;
}

}  // namespace

TEST_F(GameSceneKitTest, APressThatNoPieceTakesLeavesASparkleInFrontOfTheGame) {
    kit::GameSceneSetup setup;
    setup.RootName = "Room";
    setup.Picture = "pictures/placeroom/room.svg";
    Load(setup);
    // A piece in the middle of the screen, and a dragged piece's trigger over bare picture.
    GameObject* piece = GameObject::Create("Piece", rt.FindObject("Room"));
    // Centred on the origin, which the camera shows in the middle of the screen, so the box lies
    // under the tap at (960, 540).
    piece->AddComponent<engine::BoxCollider2D>()->Size = {2, 2};
    auto* counter = piece->AddComponent<PressCounter>();
    auto* dragged = GameObject::Create("Dragged")->AddComponent<engine::BoxCollider2D>();
    dragged->IsTrigger = true;
    dragged->Size = {2, 2};
    // The trigger box spans x 7 to 9 and y 3 to 5, well clear of the piece, which ends at 1.
    dragged->GetGameObject()->GetTransform().SetPosition({8, 4, 0});
    dragged->GetGameObject()->AddComponent<EnterCounter>();
    rt.Tick(1 / 60.f);
    auto& router = rt.Service<engine::PointerRouter>();
    // Press and release are queued together and handled in the tick that follows, so a whole tap
    // takes one frame.
    auto tap = [&](engine::Vec2 px) {
        router.InjectPress(px);
        router.InjectRelease(px);
        rt.Tick(1 / 60.f);
    };

    tap({960, 540});  // on the piece
    EXPECT_EQ(counter->presses, 1);
    EXPECT_EQ(PlayingSparkles(rt), 0);

    tap({1700, 900});  // on the bare picture
    // Still the one press from before: the second tap went past the piece and left the sparkle
    // instead.
    EXPECT_EQ(counter->presses, 1);
    EXPECT_EQ(PlayingSparkles(rt), 1);

    EXPECT_EQ(dragged->GetGameObject()->GetComponent<EnterCounter>()->enters, 0)
        << "the tap area is no place for a dragged piece to land";
}

namespace {

// Needs no members: it is the component type that AddSpotsAndQueues creates for each spot and
// stores in parents.
class FakeQueue : public engine::Component {};

// What a drag game's controller holds that the kit fills.
class FakeDragGame : public FakeGame {
  public:
    // The starting values differ from those the test expects, so a match proves that the kit wrote
    // them: Menu against Colors, NONE against Color, {1, 1} against {1.3, 1.1}.
    EGameMode Mode = EGameMode::Menu;
    ESoundName SoundNameForStart = ESoundName::NONE;
    engine::Vec2 _bounds{1, 1};
    engine::Vec2 CustomScaleParticle{0, 0};
    engine::Ref<GameObject> _particleForModel;
    std::vector<engine::Ref<GameObject>> _startPositions;
    std::vector<FakeQueue*> parents;
};

}  // namespace

// One scene of a game from its layout: the picture, its name and size and the
// idle wait come from the file, the mode and intro voice from the game's rules.
TEST_F(GameSceneKitTest, ASceneOfAGameReadsItsPictureIdleWaitToleranceAndSpotsFromItsLayout) {
    engine::Screen::SetSize(1920, 1080);
    const kit::LayoutNode layout = kit::LayoutFile::Parse(
        R"({"picture": "pictures/colors/meadow.svg", "pictureName": "Meadow", "size": [2400, 1350],
            "idleSecondsBeforeHint": 9, "dropTolerance": [130, 110], "spots": [[-360, -340], [360, -300]]})",
        "l.json");
    FakeDragGame* drag = nullptr;
    kit::GameScene made;
    rt.SetBuildList(
        {{"game", [&](engine::Scene&) {
              made = kit::MakeGameScene(
                  layout, {.RootName = "Colors", .Mode = EGameMode::Colors, .Intro = ESoundName::Color});
              // The controller has to exist before the next call, which fills its lists of spots
              // and queues.
              drag = made.AddDragController<FakeDragGame>();
              kit::AddSpotsAndQueues<FakeQueue>(drag, made.Root, "Things", layout.Child("spots"),
                                                [](size_t k) { return "Queue" + std::to_string(k); });
          }}});
    rt.LoadSceneNow(0);
    rt.Tick(1 / 60.f);

    auto* picture = rt.FindObject("Colors/Meadow")->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(picture->Sprite, "pictures/colors/meadow.svg");
    // 2400 by 1350 design pixels at a hundred to the unit give 24 by 13.5.
    EXPECT_EQ(picture->Size, (engine::Vec2{24, 13.5f}));
    EXPECT_FLOAT_EQ(rt.FindObject("TutorController")->GetComponent<TutorController>()->TimeDurationForTutor,
                    9);
    EXPECT_EQ(drag->Mode, EGameMode::Colors);
    EXPECT_EQ(drag->SoundNameForStart, ESoundName::Color);
    EXPECT_EQ(drag->_bounds, (engine::Vec2{1.3f, 1.1f}));
    EXPECT_TRUE(drag->_particleForModel);

    ASSERT_EQ(drag->_startPositions.size(), 2u);
    ASSERT_EQ(drag->parents.size(), 2u);
    // Spots and queues share the index and the order of the layout: entry 0, [-360, -340], puts
    // the first queue at (-3.6, -3.4), and entry 1, [360, -300], puts the second spot at (3.6,
    // -3).
    EXPECT_EQ(drag->_startPositions[1].Get(), rt.FindObject("Colors/Spots/Spot1"));
    EXPECT_EQ(drag->parents[1]->GetGameObject(), rt.FindObject("Colors/Things/Queue1"));
    EXPECT_EQ(drag->parents[0]->GetTransform().Position(), (engine::Vec3{-3.6f, -3.4f, 0}));
    EXPECT_EQ(drag->_startPositions[1]->GetTransform().Position(), (engine::Vec3{3.6f, -3, 0}));
    // Asked last, when the builder has read everything: a key still listed here would be one that
    // nothing uses.
    EXPECT_TRUE(layout.UnreadKeys().empty());
}

// A game that keeps its own wait before the hint is not moved by its layout's,
// and a layout that says nothing gets the usual wait and the design's size.
TEST_F(GameSceneKitTest, AFixedWaitOverridesTheLayoutsAndMissingKeysTakeTheDefaults) {
    struct Case {
        const char* layout;
        // The wait fixed by the game's rules, or no value when the layout may decide.
        std::optional<float> fixed;
        float wait;
    };
    // In the first row the file says 9 and the rules say 6, so 6 must win. In the second neither
    // says anything, and 6 is the default.
    const Case cases[] = {{R"({"idleSecondsBeforeHint": 9})", 6.0f, 6},
                          {R"({"picture": "pictures/colors/meadow.svg"})", std::nullopt, 6}};
    for (const Case& c : cases) {
        const kit::LayoutNode layout = kit::LayoutFile::Parse(c.layout, "l.json");
        // Only the setup is computed, so no scene has to be loaded here.
        const kit::GameSceneSetup setup =
            kit::SetupFromLayout(layout, {.RootName = "Memory", .FixedIdleSeconds = c.fixed});
        EXPECT_FLOAT_EQ(setup.IdleSecondsBeforeHint, c.wait) << c.layout;
        EXPECT_EQ(setup.PictureSize, (engine::Vec2{19.2f, 10.8f})) << c.layout;
        EXPECT_EQ(setup.PictureName, "Picture") << c.layout;
        EXPECT_EQ(setup.RootName, "Memory");
    }
}

// A layout's view is what the camera shows whole on every screen shape; a
// layout without one leaves the camera covering its picture.
TEST_F(GameSceneKitTest, AViewShowsWholeOnANarrowScreenAndWithoutOneThePictureCoversIt) {
    struct Case {
        const char* layout;
        float halfHeight;  // on a 4:3 screen
        engine::Vec2 centre;
    };
    // On a 4:3 screen a view 19.2 wide needs a height of 19.2 / (4/3) = 14.4, so half is 7.2.
    // Without a view the picture's own half height of 5.4 is used: 14.4 of its 19.2 units of width
    // are seen, and no bare edge appears. The centre [50, -20] becomes (0.5, -0.2).
    const Case cases[] = {
        {R"({"picture": "pictures/colors/meadow.svg", "size": [2340, 1440], "view": [1920, 1080], "viewAt": [50, -20]})",
         7.2f,
         {0.5f, -0.2f}},
        {R"({"picture": "pictures/colors/meadow.svg", "size": [1920, 1080]})", 5.4f, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        // Set anew in each pass and before the load, as the end of the loop changes the size back
        // and the camera must be built for the narrow shape.
        engine::Screen::SetSize(1024, 768);
        const kit::LayoutNode layout = kit::LayoutFile::Parse(c.layout, "l.json");
        rt.SetBuildList({{"game", [&layout](engine::Scene&) {
                              kit::MakeGameScene(layout, {.RootName = "Colors", .Mode = EGameMode::Colors});
                          }}});
        rt.LoadSceneNow(0);
        rt.Tick(1 / 60.f);
        engine::Camera* camera = engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
        EXPECT_NEAR(camera->OrthographicSize, c.halfHeight, 1e-4f);
        EXPECT_NEAR(camera->GetTransform().Position().x, c.centre.x, 1e-4f);
        EXPECT_NEAR(camera->GetTransform().Position().y, c.centre.y, 1e-4f);
        EXPECT_TRUE(layout.UnreadKeys().empty());
        // The screen size is global and outlives this test's runtime, so the usual wide shape is
        // put back.
        engine::Screen::SetSize(1920, 1080);
    }
}
