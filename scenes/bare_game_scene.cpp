/*
 * Lays out a scene with no play in it: a camera, the gameplay music, and a canvas with a backdrop
 * and the back button, whose click the kit wires up.
 */
#include "scenes/bare_game_scene.h"

#include "engine/core/game_object.h"
#include "scenes/kit/game_scene_kit.h"
#include "scenes/kit/ui_factory.h"
#include "shell/game_scene_music_manager.h"

namespace scenes {

using engine::GameObject;

void BuildBareGameScene(engine::Scene&) {
    MakeCamera("Main Camera", 5.4f, {0.55f, 0.82f, 0.95f, 1});
    GameObject::Create("MusicManager")->AddComponent<GameSceneMusicManager>()->PlayList =
        PlayListNames::Gameplay;
    GameObject* canvas = MakeCanvas("Game");
    MakeImage(canvas, "Background", "pictures/ui/plain_background.svg", {1920 * 1.34f, 1080 * 1.34f}, {0, 0});
    MakeBackButton(canvas);
}

}  // namespace scenes
