#include "parental/block_timer.h"

#include "engine/core/game_object.h"

namespace Nivra::Timer {

void BlockTimer::Awake() {
    if (_instance && _instance.Get() != this) {
        engine::GameObject::Destroy(GetGameObject());
        return;
    }
    _instance = this;
    Provide();
    GetGameObject()->DontDestroyOnLoad();
}

void BlockTimer::OnDestroy() {
    if (_instance.Get() != this) return;
    _instance.Reset();
    Withdraw();
}

}  // namespace Nivra::Timer
