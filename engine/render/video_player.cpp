/*
 * Runs clips against game time and publishes their pictures through a static list of playing
 * instances. Play registers the player, Update fetches pictures until the duration has passed, and
 * Finish stops it and raises the event. Drawing code reaches the current picture through FrameFor,
 * which searches that list.
 */
#include "engine/render/video_player.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/render/image.h"

namespace engine {

VideoPlayer::VideoPlayer(const VideoPlayer& o) : CloneableComponent<VideoPlayer>(o), Clip(o.Clip) {
    // A copy starts stopped and aims at nothing until its scene data says so:
    // the original's image belongs to the original.
}

VideoPlayer::~VideoPlayer() {
    // The list holds raw pointers, so a destroyed player must not stay in it; erasing an absent
    // one does nothing.
    std::erase(Playing(), this);
}

std::vector<VideoPlayer*>& VideoPlayer::Playing() {
    static std::vector<VideoPlayer*> playing;
    return playing;
}

void VideoPlayer::SetDurationProbe(DurationProbe probe) {
    _probe = std::move(probe);
}

void VideoPlayer::SetDecoderFactory(DecoderFactory factory) {
    _factory = std::move(factory);
}

void VideoPlayer::Play() {
    // Removes the entry of an earlier run, so a replay does not list the player twice.
    Stop();
    auto file = Resources::PathOf(Clip);
    _duration = 0;
    if (_factory) _decoder = _factory(file);
    if (_decoder)
        _duration = _decoder->Duration();
    else if (_probe)
        _duration = _probe(file);
    if (_duration <= 0) Log::Warning("Video cannot be played: " + Clip);
    _playing = true;
    _startedAt = Time::Now();
    Playing().push_back(this);
    // A clip that cannot be played still ends, so that whatever waits for it goes on.
    if (_duration <= 0)
        Finish();
    else if (_decoder)
        _frame = _decoder->FrameAt(0);
}

void VideoPlayer::Stop() {
    if (!_playing) return;
    _playing = false;
    _decoder.reset();
    _frame = nullptr;
    std::erase(Playing(), this);
}

double VideoPlayer::PlaybackTime() const {
    return _playing ? std::min(Time::Now() - _startedAt, _duration) : 0;
}

void VideoPlayer::Update() {
    if (!_playing) return;
    double t = Time::Now() - _startedAt;
    if (t >= _duration) {
        Finish();
        return;
    }
    if (_decoder) _frame = _decoder->FrameAt(t);
}

void VideoPlayer::Finish() {
    // Stopping comes first so that a handler may call Play again without its new run being
    // cancelled.
    Stop();
    OnEndReached.Raise();
}

void VideoPlayer::OnDisable() {
    Stop();
}

void VideoPlayer::OnDestroy() {
    Stop();
}

const VideoPlayer::Frame* VideoPlayer::FrameFor(const Component* image) {
    if (!image) return nullptr;
    // When several players aim at one image, the earliest started one that has a picture wins.
    for (VideoPlayer* p : Playing())
        if (p->_frame && p->TargetImage.Get() == image) return p->_frame;
    return nullptr;
}

}  // namespace engine
