/*
 * Computes the parts of a skeleton at one moment of an animation, or in the setup pose when there
 * is none. Compute limits the time, chains bone matrices from parent to child, and then hangs the
 * parts on those bones and sorts them for drawing. Both steps combine setup values with sampled
 * timelines. The bone and part vectors are members that each call refills.
 */
#include "engine/render/skeleton/skeleton_pose.h"

#include <algorithm>

namespace engine {

// Maps progress between two keys to a blend factor. At u = 0.25 linear gives 0.25, eased about
// 0.15, ease-in 0.0625 and ease-out 0.4375; stepped stays at 0, which holds the earlier key's
// value until the next key is reached.
float SkeletonPose::Ease(CurveType curve, float u) {
    switch (curve) {
        case CurveType::Linear:
            return u;
        case CurveType::Stepped:
            return 0;
        case CurveType::Eased:
            return 0.5f - 0.5f * std::cos(kPi * u);
        case CurveType::EaseIn:
            return u * u;
        case CurveType::EaseOut:
            return 1 - (1 - u) * (1 - u);
    }
    return u;
}

// Keys must be sorted by time. Before the first key and after the last the nearest value is held.
// Between linear keys of value 0 at time 0 and value 10 at time 2, time 0.5 gives u = 0.25 and so
// 2.5.
Vec2 SkeletonPose::Sample(const std::vector<Keyframe>& keys, float time, Vec2 fallback) {
    if (keys.empty()) return fallback;
    if (time <= keys.front().Time) return keys.front().Value;
    // The last key at or before time.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.Time; });
    if (next == keys.end()) return keys.back().Value;
    // Stepping back is valid because times up to the first key have already returned, so next
    // cannot be the first element.
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    float span = b.Time - a.Time;
    if (span <= 0) return b.Value;
    float u = Ease(a.Curve, (time - a.Time) / span);
    return {Lerp(a.Value.x, b.Value.x, u), Lerp(a.Value.y, b.Value.y, u)};
}

namespace {
// Attachments switch and never blend: the last key at or before the time wins. Null means no key
// has been reached yet, and the part keeps its setup picture.
const std::string* AttachmentAt(const std::vector<AttachmentKey>& keys, float time) {
    const std::string* name = nullptr;
    for (const auto& k : keys) {
        if (k.Time > time) break;
        name = &k.Name;
    }
    return name;
}

template <class T>
const T* Find(const std::map<int, T>& timelines, size_t index) {
    auto it = timelines.find(static_cast<int>(index));
    return it == timelines.end() ? nullptr : &it->second;
}
}  // namespace

void SkeletonPose::ComputeBones(const SkeletonData& data, const AnimationData* animation, float time) {
    _bones.resize(data.Bones.size());
    for (size_t i = 0; i < data.Bones.size(); ++i) {
        const BoneData& bone = data.Bones[i];
        Vec2 move{0, 0}, scale{1, 1};
        float turn = 0;
        if (const BoneTimeline* t = animation ? Find(animation->Bones, i) : nullptr) {
            move = Sample(t->Translate, time, {0, 0});
            turn = Sample(t->Rotate, time, {0, 0}).x;
            scale = Sample(t->Scale, time, {1, 1});
        }
        Affine2 local = Affine2::FromTrs(bone.Position + move, bone.Rotation + turn,
                                         {bone.Scale.x * scale.x, bone.Scale.y * scale.y});
        // The parent's entry was already computed in this pass, because parents have lower
        // indices.
        _bones[i] = bone.Parent < 0 ? local : _bones[bone.Parent] * local;
    }
}

void SkeletonPose::ComputeParts(const SkeletonData& data, const AnimationData* animation, float time,
                                float alpha) {
    _parts.clear();
    for (size_t i = 0; i < data.Parts.size(); ++i) {
        const PartData& part = data.Parts[i];
        float partAlpha = part.Alpha;
        const std::string* picture = &part.Picture;
        if (const PartTimeline* t = animation ? Find(animation->Parts, i) : nullptr) {
            // An alpha timeline sets the part's alpha; the setup value only
            // holds where no timeline speaks (a ripple hidden at rest can still flash).
            partAlpha = Sample(t->Alpha, time, {partAlpha, 0}).x;
            if (const std::string* name = AttachmentAt(t->Attachment, time))
                picture = SkeletonData::PictureFor(part, *name);
        }
        // A hidden part gets no entry, so positions in _parts do not match indices in data.Parts.
        if (!picture) continue;
        PartPose pose;
        pose.Part = part.Name;
        pose.Picture = *picture;
        pose.Transform = _bones[part.Bone] * Affine2::FromTrs(part.Offset, part.Rotation, {1, 1});
        pose.Size = part.Size;
        pose.Pivot = part.Pivot;
        // The timeline value is clamped before the figure's alpha scales it: 1.5 under a figure
        // alpha of 0.5 gives 0.5, not 0.75.
        pose.Alpha = Clamp01(partAlpha) * alpha;
        pose.Order = part.Order;
        _parts.push_back(std::move(pose));
    }
    // The sort is stable so that parts of equal order keep their file order and do not swap
    // between frames.
    std::stable_sort(_parts.begin(), _parts.end(),
                     [](const PartPose& a, const PartPose& b) { return a.Order < b.Order; });
}

void SkeletonPose::Compute(const SkeletonData& data, const AnimationData* animation, float time,
                           float alpha) {
    if (animation) time = std::clamp(time, 0.0f, animation->Duration);
    // Bones go first, since the parts read their matrices from _bones.
    ComputeBones(data, animation, time);
    ComputeParts(data, animation, time, alpha);
}

}  // namespace engine
