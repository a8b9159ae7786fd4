#pragma once

#include "engine/core/component.h"
#include "framework/game_services.h"

namespace Nivra::Timer {

// The play-time limit's long-lived object. Every pointer handler of the games
// asks GameIsBlocked() first and ignores the input while it is true. The limit
// itself (timer, gate, block screen) answers through SetGameBlocked; until a
// part of the game blocks, nothing is blocked.
class BlockTimer : public engine::Component, public PlayBlockService {
  public:
    static BlockTimer* Instance() { return _instance.Get(); }
    // A scene without the timer object plays normally.
    static bool IsGameBlocked() { return _instance && _instance->GameIsBlocked(); }

    bool GameIsBlocked() const override { return _gameBlocked; }
    void SetGameBlocked(bool blocked) { _gameBlocked = blocked; }

    void Awake() override;
    void OnDestroy() override;

  private:
    bool _gameBlocked = false;
    static inline engine::Ref<BlockTimer> _instance;
};

}  // namespace Nivra::Timer
