#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/video_player.h"

struct AVFormatContext;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace engine {

// Decodes a clip's video stream with libavformat/libavcodec and converts its
// pictures to RGBA with libswscale, one picture ahead of the time asked for.
// Built into the video module (video_module.h), which the program loads only
// when a clip plays; it calls nothing of the engine, so the module needs
// nothing from the program.
class LibavVideoDecoder : public VideoPlayer::Decoder {
  public:
    // Null when the file has no decodable video; `problem` then says why when
    // there is more to say than that (the codec refused the stream).
    static std::unique_ptr<LibavVideoDecoder> Open(const std::filesystem::path& file,
                                                   std::string* problem = nullptr);
    // The clip's length in seconds without decoding it; 0 when unknown.
    static double ProbeDuration(const std::filesystem::path& file);

    ~LibavVideoDecoder() override;
    double Duration() const override { return _duration; }
    const VideoPlayer::Frame* FrameAt(double seconds) override;

  private:
    LibavVideoDecoder() = default;
    bool Start(const std::filesystem::path& file, std::string* problem);
    // Decodes the next picture into _next; false at the end of the stream.
    bool DecodeNext();
    void Convert();
    bool Rewind();

    AVFormatContext* _format = nullptr;
    AVCodecContext* _codec = nullptr;
    AVFrame* _decoded = nullptr;
    AVPacket* _packet = nullptr;
    SwsContext* _scale = nullptr;
    int _stream = -1;
    double _timeBase = 0;
    double _duration = 0;
    bool _ended = false;
    bool _haveNext = false;
    double _nextTime = 0;
    std::vector<uint8_t> _pixels;
    VideoPlayer::Frame _frame;
    double _shownTime = -1;
};

}  // namespace engine
