#pragma once

#include <vector>

#include "engine/core/component.h"
#include "framework/scene_flow_signals.h"
#include "shell/scene_info.h"

// The scene registry: which scenes hold which kind of game, and which of them
// have been played in this run, so that a kind of game walks through its scenes
// in order and then starts over at random. It lives from the menu's first load
// to the end of the run; copies that come with later menu loads stay idle.
class GameSceneController : public engine::Component, public SceneFlowSignals {
  public:
    static GameSceneController* Instance() { return _instance.Get(); }

    // The start-up video has been started in this run.
    bool ChekStart = false;

    // Scene data: the entry for scene n stands at position n - 1.
    void SetScenesInfo(std::vector<SceneInfo> info) { _scenesInfo = std::move(info); }
    const std::vector<SceneInfo>& ScenesInfo() const { return _scenesInfo; }

    void LoadAndWriteInfoToScene(EGameMode pickMode);
    bool LevelIsPlayed(int iterator) const;
    // Clears the flag of scene number `iterator` (the entry at iterator - 1).
    void UnlockLevelType(int iterator);
    // The first entry with that scene number, or null.
    SceneInfo* GetSceneInfoFromSceneNumber(int sceneNumber);

    void Awake() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

  private:
    std::vector<SceneInfo> _scenesInfo;
    static inline engine::Ref<GameSceneController> _instance;
};
