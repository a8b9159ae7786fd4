/*
 * Forwards engine callbacks to a core it does not own; once the owner has cleared the pointer,
 * focus and destruction pass without effect.
 */
#include "analytics/client/data_platform_unity_object.h"

#include "analytics/client/data_platform_analytics_impl.h"
#include "engine/core/game_object.h"

namespace Lumeno::DataPlatform::Core {

void DataPlatformUnityObject::Awake() {
    GetGameObject()->DontDestroyOnLoad();
}

void DataPlatformUnityObject::OnApplicationFocus(bool hasFocus) {
    if (hasFocus && _impl) _impl->StartSession();
}

void DataPlatformUnityObject::OnDestroy() {
    if (_impl) _impl->Dispose();
}

}  // namespace Lumeno::DataPlatform::Core
