#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// How a value travels from one key to the next.
enum class CurveType { Linear, Stepped, Eased, EaseIn, EaseOut };

// One keyframe of a bone or part timeline: up to two numbers (x and y, or a
// single value in x) and the curve towards the next key.
struct Keyframe {
    float Time = 0;
    Vec2 Value;
    CurveType Curve = CurveType::Linear;
};

struct AttachmentKey {
    float Time = 0;
    // An alternative picture of the part, "default" for its setup picture or
    // "none" to hide it.
    std::string Name;
};

struct BoneTimeline {
    std::vector<Keyframe> Translate;  // added to the setup position
    std::vector<Keyframe> Rotate;     // degrees added to the setup rotation (value in x)
    std::vector<Keyframe> Scale;      // multiplies the setup scale
};

struct PartTimeline {
    std::vector<Keyframe> Alpha;  // replaces the setup alpha (value in x)
    std::vector<AttachmentKey> Attachment;
};

struct AnimationData {
    std::string Name;
    float Duration = 0;
    std::map<int, BoneTimeline> Bones;  // by bone index
    std::map<int, PartTimeline> Parts;  // by part index
};

struct BoneData {
    std::string Name;
    int Parent = -1;  // always an earlier bone, so one pass in order poses them all
    Vec2 Position;
    float Rotation = 0;
    Vec2 Scale{1, 1};
    float Length = 0;
};

struct PartData {
    std::string Name;
    int Bone = 0;
    std::string Picture;  // path under assets/
    std::map<std::string, std::string> Attachments;
    Vec2 Offset;  // of the pivot, in the bone's space
    float Rotation = 0;
    Vec2 Size;               // skeleton units
    Vec2 Pivot{0.5f, 0.5f};  // in the picture, 0..1 from its top-left corner
    int Order = 0;
    float Alpha = 1;
};

// A loaded skeleton file: shared, never changed after loading.
struct SkeletonData {
    std::string Name;
    std::string Path;
    float Height = 0;
    std::vector<BoneData> Bones;
    std::vector<PartData> Parts;
    std::vector<AnimationData> Animations;

    const AnimationData* FindAnimation(const std::string& name) const;
    int FindBone(const std::string& name) const;
    int FindPart(const std::string& name) const;
    // The picture a part shows under an attachment name; null for "none".
    static const std::string* PictureFor(const PartData& part, const std::string& attachment);
};

}  // namespace engine
