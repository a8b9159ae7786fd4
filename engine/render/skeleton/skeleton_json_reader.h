#pragma once

#include <memory>
#include <string>

#include "engine/render/skeleton/skeleton_data.h"

namespace engine {

// Turns the text of a skeleton file into SkeletonData. Everything is checked
// (names resolve, parents come first, keys lie inside the animation and are in
// order), so the pose code never meets an index it cannot trust.
class SkeletonJsonReader {
  public:
    struct Result {
        std::shared_ptr<const SkeletonData> Data;  // null when the text is refused
        std::string Error;                         // why, when refused
    };
    static Result Read(const std::string& text, const std::string& path);
    // Skeleton and picture paths come from data; they must stay inside assets/.
    static bool IsSafeAssetPath(const std::string& path);
};

}  // namespace engine
