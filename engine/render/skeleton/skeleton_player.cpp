/*
 * Keeps a playback clock for one skeleton animation and turns it into a pose on demand.
 * SetAnimation picks what runs and restarts the clock, and Advance merely adds time. Bones and
 * parts are evaluated when Pose or BonePosition asks, at the moment PoseTime gives, into the
 * shared _pose buffers.
 */
#include "engine/render/skeleton/skeleton_player.h"

#include <cmath>

#include "engine/core/log.h"

namespace engine {

namespace {
// Frame times summed in floating point land a hair short of a duration; the
// tween that waits for the same duration must not see the animation unfinished.
constexpr double kEndTolerance = 1e-5;
}  // namespace

void SkeletonPlayer::SetData(std::shared_ptr<const SkeletonData> data) {
    _data = std::move(data);
    // Points into the old data's Animations, which may be freed once _data lets go, so it must not
    // outlive the swap.
    _current = nullptr;
    _loop = false;
    _elapsed = 0;
}

std::string SkeletonPlayer::SkeletonName() const {
    return _data ? _data->Name : "<none>";
}

AnimationTrack SkeletonPlayer::SetAnimation(int track, const std::string& name, bool loop) {
    if (track != 0) {
        Log::Error("Animation track " + std::to_string(track) + " is not supported (only 0): " + name +
                   " in " + SkeletonName());
        return {name, 0, loop, false};
    }
    const AnimationData* animation = _data ? _data->FindAnimation(name) : nullptr;
    if (!animation) {
        Log::Error("Animation not found: " + name + " in " + SkeletonName());
        return {name, 0, loop, false};
    }
    _current = animation;
    _loop = loop;
    _elapsed = 0;
    return {name, animation->Duration, loop, true};
}

void SkeletonPlayer::Advance(float dt) {
    // Zero, negative and NaN steps are dropped, so time never runs backwards.
    if (dt > 0) _elapsed += dt;
}

bool SkeletonPlayer::IsCurrentComplete() const {
    return _current && !_loop && _elapsed + kEndTolerance >= _current->Duration;
}

float SkeletonPlayer::PoseTime() const {
    if (!_current) return 0;
    double d = _current->Duration;
    // Snapping to the duration keeps the last pose exact: for 2 seconds, both 1.999995 and 7
    // elapsed give 2.
    if (!_loop) return static_cast<float>(IsCurrentComplete() ? d : _elapsed);
    return static_cast<float>(std::fmod(_elapsed, d));
}

float SkeletonPlayer::Duration(const std::string& name) const {
    const AnimationData* a = _data ? _data->FindAnimation(name) : nullptr;
    return a ? a->Duration : 0;
}

bool SkeletonPlayer::HasAnimation(const std::string& name) const {
    return _data && _data->FindAnimation(name);
}

std::vector<std::string> SkeletonPlayer::AnimationNames() const {
    std::vector<std::string> names;
    if (_data)
        for (const auto& a : _data->Animations) names.push_back(a.Name);
    return names;
}

void SkeletonPlayer::SetAlpha(float alpha) {
    // NaN and infinity leave the previous alpha in place.
    if (std::isfinite(alpha)) _alpha = Clamp01(alpha);
}

std::optional<Vec2> SkeletonPlayer::BonePosition(const std::string& bone) {
    if (!_data) return std::nullopt;
    const int i = _data->FindBone(bone);
    if (i < 0) return std::nullopt;
    // Advance does not touch the matrices, so bring them up to the current time before reading
    // one.
    Pose();
    const auto& bones = _pose.Bones();
    if (static_cast<size_t>(i) >= bones.size()) return std::nullopt;
    return bones[static_cast<size_t>(i)].Translation();
}

const std::vector<PartPose>& SkeletonPlayer::Pose() {
    static const std::vector<PartPose> none;
    if (!_data) return none;
    // Overwrites the buffer behind the returned reference, so an earlier result changes with the
    // next Pose or BonePosition call.
    _pose.Compute(*_data, _current, PoseTime(), _alpha);
    return _pose.Parts();
}

}  // namespace engine
