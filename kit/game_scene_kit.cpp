/*
 * Builds the pieces that game scenes share: camera, music, root, picture, canvas with its buttons
 * and windows, and the tutor. A layout and the game's rules are first turned into a
 * GameSceneSetup, and one builder then makes the scene from that setup. The game's own controller
 * is added later through the returned GameScene, so the win window's continue control is tied to a
 * shared function that is filled in then.
 */
#include "kit/game_scene_kit.h"

#include "engine/input/button.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "framework/drop_area.h"
#include "kit/parental_kit.h"
#include "kit/ui_factory.h"
#include "kit/world_pieces.h"
#include "presentation/tutor_controller.h"
#include "presentation/win_window_controller.h"
#include "shell/buttons_controller.h"
#include "shell/camera_manager.h"
#include "shell/game_scene_music_manager.h"
#include "shell/level_button.h"

namespace kit {

using engine::GameObject;

namespace {

// Half the height of the 1080-pixel design, in world units.
constexpr float kDesignHalfHeight = 540 / kDesignPixelsPerUnit;

}  // namespace

// Lives here because the header only declares the window's class, while the call needs its full
// type.
GameObject* GameScene::WinWindowObject() const {
    return WinWindow ? WinWindow->GetGameObject() : nullptr;
}

// Turning the tutor into a plain Component also needs its full type, so the header's templates go
// through this method.
engine::Component* GameScene::TutorComponent() const {
    return Tutor;
}

// Uses the canvas's ButtonsController if there is one, so further buttons can share it.
GameObject* MakeBackButton(GameObject* canvas) {
    auto* controller = canvas->GetComponent<ButtonsController>();
    if (!controller) controller = canvas->AddComponent<ButtonsController>();
    GameObject* o = MakeButton(canvas, "BackButton", "pictures/ui/back.svg", {140, 140}, {-840, 420});
    PinToTopLeft(o);
    auto* back = o->AddComponent<LevelButton>();
    back->_controller = controller;
    back->Mode = EGameMode::Menu;
    ButtonOf(o)->OnClick.Add(back, [back] { back->PickButton(); });
    return o;
}

// The target's position is read once, here, so it must already stand in its place when this is
// called.
DropArea* AddDropArea(GameObject* target, const engine::Rect& seen, engine::Vec2 tolerance,
                      GameObject* picture) {
    auto* area = target->AddComponent<DropArea>();
    const engine::Vec3 at = target->GetTransform().Position();
    // The tolerance reaches to each side of the middle, so the box is twice as large: {1, 1} gives
    // 2 by 2 units.
    area->Cover(DropArea::Around(seen, DropArea::Centred({at.x, at.y}, tolerance * 2)));
    area->Picture = picture;
    return area;
}

GameObject* MakeDropEffect(GameObject* parent) {
    auto* burst =
        MakeBurstTemplate(parent, "DropEffect", 1 / kDesignPixelsPerUnit, "pictures/ui/particle_star.svg");
    // Below the cast's default order of 60, so characters are drawn over the sparkles.
    burst->SortingOrder = 50;
    return burst->GetGameObject();
}

GameSceneSetup SetupFromLayout(const LayoutNode& layout, const GameRules& rules) {
    GameSceneSetup setup;
    setup.RootName = rules.RootName;
    setup.Picture = layout.Text("picture", "");
    setup.PictureName = layout.Text("pictureName", setup.PictureName);
    // The design screen's size unless the picture is drawn larger.
    setup.PictureSize = ToWorld(layout.Vec2("size", {1920, 1080}));
    // Without a view the camera covers the picture: its sides or its top and
    // bottom stay off a screen of another shape than the picture's.
    if (layout.Has("view")) {
        // A broken "view" falls back to the whole picture, unlike a missing one, which leaves the
        // area at zero. "viewAt" is read only along with "view"; given alone, it turns up among
        // the layout's unread keys.
        setup.WholeArea = ToWorld(layout.Vec2("view", setup.PictureSize * kDesignPixelsPerUnit));
        setup.WholeAreaAt = ToWorld(layout.Vec2("viewAt", {0, 0}));
    }
    // One of these values always replaces the 5 seconds of a bare setup; without a fixed wait or a
    // layout key it is 6.
    setup.IdleSecondsBeforeHint = rules.FixedIdleSeconds
                                      ? *rules.FixedIdleSeconds
                                      : layout.Number("idleSecondsBeforeHint", kDefaultIdleSecondsBeforeHint);
    setup.SearchHint = rules.SearchHint;
    return setup;
}

GameScene MakeGameScene(const LayoutNode& layout, const GameRules& rules) {
    GameScene scene = MakeGameScene(SetupFromLayout(layout, rules));
    // The header's AddDragController and AddTapController read these two, so they must be set
    // before the game adds its controller.
    scene.Layout = layout;
    scene.Rules = rules;
    return scene;
}

GameScene MakeGameScene(const GameSceneSetup& setup) {
    GameScene scene;
    GameObject* camera = MakeCamera("Main Camera", kDesignHalfHeight, setup.CameraBackground);
    GameObject::Create("MusicManager")->AddComponent<GameSceneMusicManager>()->PlayList = setup.Music;

    scene.Root = GameObject::Create(setup.RootName);
    scene.Picture = GameObject::Create(setup.PictureName, scene.Root);
    scene.Picture->GetTransform().SetPosition({0, 0, setup.PictureZ});
    auto* picture = scene.Picture->AddComponent<engine::SpriteRenderer>();
    picture->Sprite = setup.Picture;
    picture->Size = setup.PictureSize;
    // The picture fills the screen whatever its shape, and again after a resize.
    auto* fit = scene.Root->AddComponent<CameraManager>();
    fit->_cameraBounds = picture;
    fit->_camera = {camera->GetComponent<engine::Camera>()};
    const engine::Vec2 whole = setup.WholeArea;
    // The setup gives the area's middle, the camera manager takes its lowest corner: 19.2 by 10.8
    // around (0, 0) starts at (-9.6, -5.4). If either side is zero, the manager's area is left
    // untouched.
    if (whole.x > 0 && whole.y > 0)
        fit->_wholeArea = {setup.WholeAreaAt.x - whole.x / 2, setup.WholeAreaAt.y - whole.y / 2, whole.x,
                           whole.y};

    scene.Canvas = MakeCanvas("Game");
    scene.BackButton = MakeBackButton(scene.Canvas);
    // The window is built before any controller exists, and the scene is returned by value. The
    // handler therefore holds the shared function itself, not a reference to the local scene;
    // AddController later writes into that same function.
    std::shared_ptr<std::function<void()>> onContinue = scene._onContinue;
    scene.WinWindow = MakeWinWindow(
        scene.Canvas,
        [onContinue] {
            // Until a controller is added the function is empty, and calling an empty
            // std::function would throw.
            if (*onContinue) (*onContinue)();
        },
        setup.WinWindow);
    scene.Tutor = MakeTutorController(nullptr, setup.IdleSecondsBeforeHint, setup.SearchHint);
    AddGameTimerPieces();
    AddGameTapSparkles(camera->GetComponent<engine::Camera>());
    return scene;
}

}  // namespace kit
