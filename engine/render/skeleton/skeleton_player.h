#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/skeleton/animation_track.h"
#include "engine/render/skeleton/skeleton_data.h"
#include "engine/render/skeleton/skeleton_pose.h"

namespace engine {

// The animation state of one skeleton: which animation runs on track 0, how far
// it is, whether it loops, and the overall alpha. Both skeleton components and
// tools (cast sheet, previews) drive one of these.
class SkeletonPlayer {
  public:
    void SetData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* Data() const { return _data.get(); }
    const std::shared_ptr<const SkeletonData>& SharedData() const { return _data; }
    // The skeleton's name for messages ("<none>" without data).
    std::string SkeletonName() const;

    // Starts the animation at once from its beginning, replacing the current
    // one. An unknown name (or a track other than 0) is logged and the current
    // animation keeps running.
    AnimationTrack SetAnimation(int track, const std::string& name, bool loop);
    void Advance(float dt);

    std::string CurrentAnimationName() const { return _current ? _current->Name : ""; }
    float CurrentDuration() const { return _current ? _current->Duration : 0; }
    bool CurrentLoops() const { return _loop; }
    // A once-animation that has reached its end (and holds its last pose).
    // Loops never complete.
    bool IsCurrentComplete() const;
    // Seconds since the current animation started.
    double Elapsed() const { return _elapsed; }
    // The moment inside the animation that is shown: wrapped for loops, held at
    // the end for once-animations.
    float PoseTime() const;

    float Duration(const std::string& name) const;
    bool HasAnimation(const std::string& name) const;
    std::vector<std::string> AnimationNames() const;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);

    // The current pose in skeleton space.
    const std::vector<PartPose>& Pose();
    // Where a bone of the current pose is, in skeleton space; none without
    // such a bone.
    std::optional<Vec2> BonePosition(const std::string& bone);

  private:
    std::shared_ptr<const SkeletonData> _data;
    const AnimationData* _current = nullptr;
    bool _loop = false;
    double _elapsed = 0;
    float _alpha = 1;
    SkeletonPose _pose;
};

}  // namespace engine
