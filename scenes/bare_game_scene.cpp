#include "scenes/bare_game_scene.h"

#include "engine/core/game_object.h"
#include "engine/input/button.h"
#include "scenes/ui_factory.h"
#include "shell/buttons_controller.h"
#include "shell/game_scene_music_manager.h"
#include "shell/level_button.h"

namespace scenes {

using engine::GameObject;

void MakeBackButton(GameObject* canvas) {
    auto* controller = canvas->GetComponent<ButtonsController>();
    if (!controller) controller = canvas->AddComponent<ButtonsController>();
    GameObject* o = MakeButton(canvas, "BackButton", "pictures/ui/back.svg", {140, 140}, {-840, 420});
    PinToTopLeft(o);
    auto* back = o->AddComponent<LevelButton>();
    back->_controller = controller;
    back->Mode = EGameMode::Menu;
    ButtonOf(o)->OnClick.Add(back, [back] { back->PickButton(); });
}

void BuildBareGameScene(engine::Scene&) {
    MakeCamera("Main Camera", 5.4f, {0.55f, 0.82f, 0.95f, 1});
    GameObject::Create("MusicManager")->AddComponent<GameSceneMusicManager>()->PlayList = PlayListNames::Gameplay;
    GameObject* canvas = MakeCanvas("Game");
    MakeImage(canvas, "Background", "pictures/ui/plain_background.svg", {1920 * 1.34f, 1080 * 1.34f}, {0, 0});
    MakeBackButton(canvas);
}

}  // namespace scenes
