#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/video_player.h"

namespace app::web {

// Decodes a clip with the browser's own video element: the page plays it
// (muted: the start-up film has no sound, and a muted clip may start before
// the first tap), and every frame the element has moved on is copied into
// RGBA pixels for the game to draw. The clip's length comes from its header,
// so the player knows it at once though the element loads asynchronously.
class BrowserVideoDecoder : public engine::VideoPlayer::Decoder {
  public:
    // Null when the file cannot be read or names no length.
    static std::unique_ptr<BrowserVideoDecoder> Open(const std::filesystem::path& file);
    // Makes VideoPlayer use this decoder and the header's length.
    static void Install();

    ~BrowserVideoDecoder() override;
    double Duration() const override { return _duration; }
    const engine::VideoPlayer::Frame* FrameAt(double seconds) override;

  private:
    BrowserVideoDecoder(int element, double duration) : _element(element), _duration(duration) {}

    int _element;
    double _duration;
    std::vector<uint8_t> _pixels;
    engine::VideoPlayer::Frame _frame;
};

}  // namespace app::web
