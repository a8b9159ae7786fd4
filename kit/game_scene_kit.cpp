#include "kit/game_scene_kit.h"

#include "engine/input/button.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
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

GameObject* GameScene::WinWindowObject() const {
    return WinWindow ? WinWindow->GetGameObject() : nullptr;
}

engine::Component* GameScene::TutorComponent() const {
    return Tutor;
}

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

GameObject* MakeDropEffect(GameObject* parent) {
    auto* burst =
        MakeBurstTemplate(parent, "DropEffect", 1 / kDesignPixelsPerUnit, "pictures/ui/particle_star.svg");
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
    setup.IdleSecondsBeforeHint = rules.FixedIdleSeconds
                                      ? *rules.FixedIdleSeconds
                                      : layout.Number("idleSecondsBeforeHint", kDefaultIdleSecondsBeforeHint);
    setup.SearchHint = rules.SearchHint;
    return setup;
}

GameScene MakeGameScene(const LayoutNode& layout, const GameRules& rules) {
    GameScene scene = MakeGameScene(SetupFromLayout(layout, rules));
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

    scene.Canvas = MakeCanvas("Game");
    scene.BackButton = MakeBackButton(scene.Canvas);
    std::shared_ptr<std::function<void()>> onContinue = scene._onContinue;
    scene.WinWindow = MakeWinWindow(
        scene.Canvas,
        [onContinue] {
            if (*onContinue) (*onContinue)();
        },
        setup.WinWindow);
    scene.Tutor = MakeTutorController(nullptr, setup.IdleSecondsBeforeHint, setup.SearchHint);
    AddGameTimerPieces();
    AddGameTapSparkles(camera->GetComponent<engine::Camera>());
    return scene;
}

}  // namespace kit
