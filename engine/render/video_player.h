#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {

class Image;

// Plays a video clip on a UI image: while it plays, the drawing shows the
// clip's current picture in place of the image's own. Time is game time, so
// headless runs end a clip after its real length without decoding it. The
// platform supplies the decoding (or only the length, headless) through the
// static hooks; with neither, a clip ends at once with a log line.
class VideoPlayer : public CloneableComponent<VideoPlayer> {
  public:
    // One decoded picture, RGBA, rows of Width * 4 bytes. Serial changes
    // whenever the pixels do.
    struct Frame {
        int Width = 0, Height = 0;
        const uint8_t* Rgba = nullptr;
        uint64_t Serial = 0;
    };
    // A clip opened for decoding.
    class Decoder {
      public:
        virtual ~Decoder() = default;
        virtual double Duration() const = 0;
        // The picture to show at `seconds` from the start; null before the first.
        virtual const Frame* FrameAt(double seconds) = 0;
    };
    using DurationProbe = std::function<double(const std::filesystem::path& file)>;
    using DecoderFactory = std::function<std::unique_ptr<Decoder>(const std::filesystem::path& file)>;

    std::string Clip;  // path under assets/, e.g. "video/intro.webm"
    Ref<Image> TargetImage;
    Event<> OnEndReached;

    // Starts from the beginning (again, when already playing).
    void Play();
    // Stops without raising OnEndReached.
    void Stop();
    bool IsPlaying() const { return _playing; }
    // Seconds of the clip; 0 until played or when unknown.
    double Duration() const { return _duration; }
    double PlaybackTime() const;

    // The picture to draw for `image` while a clip plays on it, else null.
    static const Frame* FrameFor(const Component* image);
    // Some clip is playing (its pictures change without anything else moving).
    static bool AnyPlaying() { return !Playing().empty(); }

    // Installed by the platform: a way to learn a clip's length without
    // decoding, and (with a window) a decoder.
    static void SetDurationProbe(DurationProbe probe);
    static void SetDecoderFactory(DecoderFactory factory);

    VideoPlayer() = default;
    VideoPlayer(const VideoPlayer& o);
    ~VideoPlayer() override;

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Finish();
    static std::vector<VideoPlayer*>& Playing();

    static inline DurationProbe _probe;
    static inline DecoderFactory _factory;

    bool _playing = false;
    double _startedAt = 0;
    double _duration = 0;
    std::unique_ptr<Decoder> _decoder;
    const Frame* _frame = nullptr;
};

}  // namespace engine
