#pragma once

#include <vector>

#include "engine/render/skeleton/part_pose.h"
#include "engine/render/skeleton/skeleton_data.h"

namespace engine {

// Evaluates a skeleton at a moment of an animation: bone matrices in skeleton
// space, then the visible parts in draw order. Buffers are kept between calls
// so a running character does not allocate every frame.
class SkeletonPose {
  public:
    // animation may be null: the setup pose. time is clamped into the animation.
    void Compute(const SkeletonData& data, const AnimationData* animation, float time, float alpha);

    const std::vector<Affine2>& Bones() const { return _bones; }
    // Hidden parts (attachment "none") are left out; the rest sorted by order,
    // ties in file order.
    const std::vector<PartPose>& Parts() const { return _parts; }

    // Value of a timeline at a time; fallback when it has no keys.
    static Vec2 Sample(const std::vector<Keyframe>& keys, float time, Vec2 fallback);
    static float Ease(CurveType curve, float u);

  private:
    void ComputeBones(const SkeletonData& data, const AnimationData* animation, float time);
    void ComputeParts(const SkeletonData& data, const AnimationData* animation, float time, float alpha);

    std::vector<Affine2> _bones;
    std::vector<PartPose> _parts;
};

}  // namespace engine
