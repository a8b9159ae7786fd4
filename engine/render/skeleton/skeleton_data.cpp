#include "engine/render/skeleton/skeleton_data.h"

namespace engine {

namespace {
template <class T>
int IndexByName(const std::vector<T>& items, const std::string& name) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].Name == name) return static_cast<int>(i);
    return -1;
}
}  // namespace

const AnimationData* SkeletonData::FindAnimation(const std::string& name) const {
    int i = IndexByName(Animations, name);
    return i < 0 ? nullptr : &Animations[i];
}

int SkeletonData::FindBone(const std::string& name) const {
    return IndexByName(Bones, name);
}

int SkeletonData::FindPart(const std::string& name) const {
    return IndexByName(Parts, name);
}

const std::string* SkeletonData::PictureFor(const PartData& part, const std::string& attachment) {
    if (attachment.empty() || attachment == "default") return &part.Picture;
    if (attachment == "none") return nullptr;
    auto it = part.Attachments.find(attachment);
    // The reader refuses files whose keys name unknown attachments, so this is
    // only reached through hand-made data; showing the setup picture is the safe choice.
    return it == part.Attachments.end() ? &part.Picture : &it->second;
}

}  // namespace engine
