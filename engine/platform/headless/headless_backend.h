#pragma once

#include <functional>

#include "engine/platform/backend.h"
#include "engine/platform/headless/headless_audio_device.h"

namespace engine {

// No window, no speaker: time advances only when the caller steps frames.
// Screenshots are taken by an offscreen renderer when one is provided.
class HeadlessBackend : public Backend {
  public:
    using OffscreenShot = std::function<bool(const std::string& path, std::string& error)>;

    HeadlessBackend(int width, int height) : _width(width), _height(height) {}

    bool Start(Runtime& runtime, std::string& error) override;
    bool PumpEvents() override { return true; }
    void Present() override {}
    bool Screenshot(const std::string& path, std::string& error) override;
    AudioDevice& Audio() override { return _audio; }
    bool IsRealTime() const override { return false; }

    // An offscreen drawing backend can take the pictures.
    void SetOffscreenShot(OffscreenShot shot) { _shot = std::move(shot); }

  private:
    int _width, _height;
    HeadlessAudioDevice _audio;
    OffscreenShot _shot;
};

}  // namespace engine
