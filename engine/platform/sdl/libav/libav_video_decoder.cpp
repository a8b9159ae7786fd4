/*
 * Decodes the video stream of a file into RGBA pictures on demand. Open builds a decoder through
 * Start; FrameAt then pulls pictures with DecodeNext and turns them into pixels with Convert until
 * the next one lies in the future. One decoded picture is held ahead in _decoded, with its time in
 * _nextTime. Asking for a time before the shown picture goes back to the start through Rewind. All
 * pictures share one pixel buffer, so later calls overwrite what an earlier one returned.
 */
#include "engine/platform/sdl/libav/libav_video_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace engine {

namespace {

double DurationOf(const AVFormatContext* format, int stream) {
    const AVStream* s = format->streams[stream];
    // Stream durations count in the stream's time base: 180000 at 1/90000 is 2 seconds. The
    // container's own duration, in AV_TIME_BASE units, is the fallback, and 0 means unknown.
    if (s->duration != AV_NOPTS_VALUE && s->duration > 0) return s->duration * av_q2d(s->time_base);
    if (format->duration != AV_NOPTS_VALUE && format->duration > 0)
        return format->duration / double(AV_TIME_BASE);
    return 0;
}

}  // namespace

double LibavVideoDecoder::ProbeDuration(const std::filesystem::path& file) {
    AVFormatContext* format = nullptr;
    // A failed open frees the context itself, so there is nothing to close on this path.
    if (avformat_open_input(&format, file.c_str(), nullptr, nullptr) != 0) return 0;
    double d = 0;
    if (avformat_find_stream_info(format, nullptr) >= 0) {
        int stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (stream >= 0) d = DurationOf(format, stream);
    }
    avformat_close_input(&format);
    return d;
}

std::unique_ptr<LibavVideoDecoder> LibavVideoDecoder::Open(const std::filesystem::path& file,
                                                           std::string* problem) {
    std::unique_ptr<LibavVideoDecoder> d(new LibavVideoDecoder());
    // When Start gives up partway, the destructor releases whatever it had already allocated.
    if (!d->Start(file, problem)) return nullptr;
    return d;
}

LibavVideoDecoder::~LibavVideoDecoder() {
    sws_freeContext(_scale);
    av_packet_free(&_packet);
    av_frame_free(&_decoded);
    avcodec_free_context(&_codec);
    avformat_close_input(&_format);
}

bool LibavVideoDecoder::Start(const std::filesystem::path& file, std::string* problem) {
    if (avformat_open_input(&_format, file.c_str(), nullptr, nullptr) != 0) return false;
    if (avformat_find_stream_info(_format, nullptr) < 0) return false;
    const AVCodec* codec = nullptr;
    _stream = av_find_best_stream(_format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (_stream < 0 || !codec) return false;
    _codec = avcodec_alloc_context3(codec);
    if (!_codec || avcodec_parameters_to_context(_codec, _format->streams[_stream]->codecpar) < 0)
        return false;
    // This is the one failure that fills problem; the others return false without a text.
    if (avcodec_open2(_codec, codec, nullptr) < 0) {
        if (problem) *problem = "Video cannot be decoded: " + file.string();
        return false;
    }
    _decoded = av_frame_alloc();
    _packet = av_packet_alloc();
    if (!_decoded || !_packet || _codec->width <= 0 || _codec->height <= 0) return false;
    _timeBase = av_q2d(_format->streams[_stream]->time_base);
    _duration = DurationOf(_format, _stream);
    // Four bytes for each pixel, multiplied as size_t so that large pictures do not overflow int.
    // _frame.Rgba points into this vector, so it must not be resized afterwards.
    _pixels.assign(static_cast<size_t>(_codec->width) * _codec->height * 4, 0);
    _frame.Width = _codec->width;
    _frame.Height = _codec->height;
    _frame.Rgba = _pixels.data();
    // A video of unknown length is refused, even if it could be decoded.
    return _duration > 0;
}

bool LibavVideoDecoder::DecodeNext() {
    while (!_ended) {
        // Output is asked for before input is sent, because one packet can yield several frames
        // and the decoder may refuse a new packet while frames are waiting.
        int r = avcodec_receive_frame(_codec, _decoded);
        if (r == 0) {
            int64_t pts = _decoded->best_effort_timestamp;
            // A frame without a timestamp keeps the time of the one before it, so it falls due at
            // once.
            _nextTime = pts == AV_NOPTS_VALUE ? _nextTime : pts * _timeBase;
            return true;
        }
        if (r == AVERROR_EOF) {
            _ended = true;
            break;
        }
        // The decoder wants input: feed it the next packet of our stream.
        int read = av_read_frame(_format, _packet);
        if (read < 0) {
            // After the null packet the loop keeps receiving held frames until AVERROR_EOF sets
            // _ended.
            avcodec_send_packet(_codec, nullptr);  // drain what it still holds
            continue;
        }
        if (_packet->stream_index == _stream) avcodec_send_packet(_codec, _packet);
        // Packets of other streams, such as sound, must be released too, or their buffers would
        // leak.
        av_packet_unref(_packet);
    }
    return false;
}

void LibavVideoDecoder::Convert() {
    // The context is reused while size and format stay the same and is rebuilt if they change
    // mid-stream. The output keeps the size set in Start, which is what _pixels was allocated for.
    _scale = sws_getCachedContext(_scale, _decoded->width, _decoded->height,
                                  static_cast<AVPixelFormat>(_decoded->format), _frame.Width, _frame.Height,
                                  AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!_scale) return;
    uint8_t* dst[4] = {_pixels.data(), nullptr, nullptr, nullptr};
    int stride[4] = {_frame.Width * 4, 0, 0, 0};
    sws_scale(_scale, _decoded->data, _decoded->linesize, 0, _decoded->height, dst, stride);
    // FrameAt takes a nonzero Serial as the sign that a picture exists, so it advances only after
    // a conversion.
    ++_frame.Serial;
}

bool LibavVideoDecoder::Rewind() {
    if (av_seek_frame(_format, _stream, 0, AVSEEK_FLAG_BACKWARD) < 0) return false;
    // Without the flush the decoder could still return frames from before the seek, and after a
    // drain it would accept no new packets.
    avcodec_flush_buffers(_codec);
    _ended = false;
    _haveNext = false;
    _shownTime = -1;
    return true;
}

const VideoPlayer::Frame* LibavVideoDecoder::FrameAt(double seconds) {
    // If seeking back fails, the picture already shown stays up.
    if (seconds < _shownTime && !Rewind()) return _frame.Serial ? &_frame : nullptr;
    // Show the last picture whose time has come; decode until the next is in the future.
    for (;;) {
        if (!_haveNext) {
            if (!DecodeNext()) break;
            _haveNext = true;
        }
        // With pictures at 0, 0.04 and 0.08, a first call for 0.05 converts the first two and
        // holds the third. The Serial test lets the very first picture through even when its time
        // is still ahead.
        if (_nextTime > seconds && _frame.Serial) break;
        Convert();
        _shownTime = _nextTime;
        _haveNext = false;
    }
    return _frame.Serial ? &_frame : nullptr;
}

}  // namespace engine
