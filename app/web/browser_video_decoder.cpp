#include "app/web/browser_video_decoder.h"

#include <emscripten.h>

#include "engine/render/webm_duration.h"

namespace {

// The bodies are JavaScript, which the formatter would break.
// clang-format off

// Elements live in Module.polyankaVideos under a number; the game keeps only
// the number. Frames are read through a canvas of the clip's own size.
EM_JS(int, polyanka_video_open, (const char* path), {
    let bytes;
    try {
        bytes = FS.readFile(UTF8ToString(path));
    } catch (e) {
        return 0;
    }
    const videos = Module.polyankaVideos || (Module.polyankaVideos = {next: 1});
    const video = document.createElement('video');
    video.muted = true;
    video.playsInline = true;
    video.preload = 'auto';
    const url = URL.createObjectURL(new Blob([bytes], {type: 'video/webm'}));
    video.src = url;
    const id = videos.next++;
    videos[id] = {video: video, url: url, canvas: null, context: null, shown: -1};
    video.play().catch(() => {});
    return id;
});

// Width << 16 | height once the element knows them, else 0.
EM_JS(int, polyanka_video_size, (int id), {
    const v = Module.polyankaVideos && Module.polyankaVideos[id];
    if (!v || v.video.readyState < 2 || !v.video.videoWidth) return 0;
    return (v.video.videoWidth << 16) | v.video.videoHeight;
});

// Copies the element's current picture into `pixels` (width x height RGBA)
// when it differs from the one copied last; 1 when it did.
EM_JS(int, polyanka_video_frame, (int id, double seconds, uint8_t* pixels, int width, int height), {
    const v = Module.polyankaVideos && Module.polyankaVideos[id];
    if (!v || v.video.readyState < 2) return 0;
    const video = v.video;
    // The page keeps its own time; when it falls behind or runs ahead of the
    // game's (a tab in the background, a slow start), it is put right.
    if (!video.seeking && Math.abs(video.currentTime - seconds) > 0.25) video.currentTime = seconds;
    if (video.paused && !video.ended) video.play().catch(() => {});
    if (video.currentTime == v.shown) return 0;
    if (!v.canvas) {
        // An element where there is no OffscreenCanvas (Safari before 16.4).
        if (typeof OffscreenCanvas !== 'undefined') {
            v.canvas = new OffscreenCanvas(width, height);
        } else {
            v.canvas = document.createElement('canvas');
            v.canvas.width = width;
            v.canvas.height = height;
        }
        v.context = v.canvas.getContext('2d', {willReadFrequently: true});
    }
    v.context.drawImage(video, 0, 0, width, height);
    HEAPU8.set(v.context.getImageData(0, 0, width, height).data, pixels);
    v.shown = video.currentTime;
    // For the page's tests: pictures that reached the game.
    Module.polyankaVideoFrames = (Module.polyankaVideoFrames || 0) + 1;
    return 1;
});

EM_JS(void, polyanka_video_close, (int id), {
    const v = Module.polyankaVideos && Module.polyankaVideos[id];
    if (!v) return;
    v.video.pause();
    v.video.removeAttribute('src');
    v.video.load();
    URL.revokeObjectURL(v.url);
    delete Module.polyankaVideos[id];
});

// clang-format on

}  // namespace

namespace app::web {

std::unique_ptr<BrowserVideoDecoder> BrowserVideoDecoder::Open(const std::filesystem::path& file) {
    const double duration = engine::WebmDuration(file);
    if (duration <= 0) return nullptr;
    const int element = polyanka_video_open(file.string().c_str());
    if (element == 0) return nullptr;
    return std::unique_ptr<BrowserVideoDecoder>(new BrowserVideoDecoder(element, duration));
}

void BrowserVideoDecoder::Install() {
    engine::VideoPlayer::SetDurationProbe(
        [](const std::filesystem::path& file) { return engine::WebmDuration(file); });
    engine::VideoPlayer::SetDecoderFactory(
        [](const std::filesystem::path& file) -> std::unique_ptr<engine::VideoPlayer::Decoder> {
            return Open(file);
        });
}

BrowserVideoDecoder::~BrowserVideoDecoder() {
    polyanka_video_close(_element);
}

const engine::VideoPlayer::Frame* BrowserVideoDecoder::FrameAt(double seconds) {
    if (_pixels.empty()) {
        const int size = polyanka_video_size(_element);
        if (size == 0) return nullptr;  // still loading: the image shows its own picture
        _frame.Width = size >> 16;
        _frame.Height = size & 0xFFFF;
        _pixels.resize(static_cast<size_t>(_frame.Width) * static_cast<size_t>(_frame.Height) * 4);
        _frame.Rgba = _pixels.data();
    }
    if (polyanka_video_frame(_element, seconds, _pixels.data(), _frame.Width, _frame.Height)) ++_frame.Serial;
    return _frame.Serial > 0 ? &_frame : nullptr;
}

}  // namespace app::web
