#pragma once

// State of the run that the game scenes leave behind for the menu; the scene
// registry (GameSceneController) derives from this, so callers there write
// GameSceneController::GameIsPlaying.
class SceneFlowSignals {
  public:
    // Set when a game scene is left; read and cleared by the rate prompt.
    static inline bool GameIsPlaying = false;
};
