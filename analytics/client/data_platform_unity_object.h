#pragma once

#include "engine/core/component.h"

namespace Lumeno::DataPlatform::Core {

class DataPlatformAnalyticsImpl;

// Ties the analytics core to the app's lifetime: it survives scene loads,
// starts a new session at each gain of the input focus and closes the cache
// files when it is destroyed (the app closes).
class DataPlatformUnityObject : public engine::Component {
  public:
    void Initialize(DataPlatformAnalyticsImpl* dataPlatformAnalyticsImpl) {
        _impl = dataPlatformAnalyticsImpl;
    }
    DataPlatformAnalyticsImpl* Impl() const { return _impl; }

    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;

  private:
    DataPlatformAnalyticsImpl* _impl = nullptr;
};

}  // namespace Lumeno::DataPlatform::Core
