#include "shell/game_scene_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"

void GameSceneController::Awake() {
    if (_instance) return;  // the first registry and its flags live on
    _instance = this;
    GetGameObject()->DontDestroyOnLoad();
}

void GameSceneController::OnApplicationQuit() {
    if (_instance.Get() == this) engine::GameObject::Destroy(GetGameObject());
}

void GameSceneController::OnDestroy() {
    if (_instance.Get() == this) _instance.Reset();
}

bool GameSceneController::LevelIsPlayed(int iterator) const {
    if (iterator < 0 || iterator >= static_cast<int>(_scenesInfo.size())) {
        engine::Log::Error("[GameSceneController] No registry entry at position " + std::to_string(iterator));
        return false;
    }
    return _scenesInfo[iterator].IsPlayed;
}

void GameSceneController::UnlockLevelType(int iterator) {
    if (iterator < 1 || iterator > static_cast<int>(_scenesInfo.size())) {
        engine::Log::Error("[GameSceneController] No registry entry for scene " + std::to_string(iterator));
        return;
    }
    _scenesInfo[iterator - 1].IsPlayed = false;
}

SceneInfo* GameSceneController::GetSceneInfoFromSceneNumber(int sceneNumber) {
    for (auto& info : _scenesInfo)
        if (info.SceneNumber == sceneNumber) return &info;
    return nullptr;
}

void GameSceneController::LoadAndWriteInfoToScene(EGameMode pickMode) {
    if (pickMode == EGameMode::Menu) {
        engine::SceneManager::LoadScene(0);
        return;
    }
    std::vector<int> sceneNumbers;
    for (auto& info : _scenesInfo) {
        if (info.Mode != pickMode) continue;
        sceneNumbers.push_back(info.SceneNumber);
        if (!info.IsPlayed) {
            info.IsPlayed = true;
            engine::SceneManager::LoadScene(info.SceneNumber);
            return;
        }
    }
    // A broken registry must not take the game down: say so and stay here.
    if (sceneNumbers.empty()) {
        engine::Log::Error("[GameSceneController] No scene of mode " + ToString(pickMode) +
                           " in the registry");
        return;
    }
    // Every scene of the mode has been played: start over. The draw excludes
    // the upper bound, so the mode's last scene is never the one drawn.
    for (int s : sceneNumbers) UnlockLevelType(s);
    int n = engine::Random::Range(sceneNumbers.front(), sceneNumbers.back());
    SceneInfo* info = GetSceneInfoFromSceneNumber(n);
    if (!info) {
        engine::Log::Error("[GameSceneController] No registry entry for drawn scene " + std::to_string(n));
        return;
    }
    info->IsPlayed = true;
    engine::SceneManager::LoadScene(n);
}
