/*
 * Loads skeleton files on demand and shares one parsed copy per path. Load checks the path before
 * touching the disk, then reads and parses the text, and stores the outcome whether it succeeded
 * or not.
 */
#include "engine/render/skeleton/skeleton_library.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/skeleton/skeleton_json_reader.h"

namespace engine {

std::shared_ptr<const SkeletonData> SkeletonLibrary::Load(const std::string& path) {
    if (auto it = _cache.find(path); it != _cache.end()) return it->second;
    std::shared_ptr<const SkeletonData> data;
    if (!SkeletonJsonReader::IsSafeAssetPath(path)) {
        Log::Error("Skeleton path refused (must be relative, inside assets): " + path);
    } else if (auto text = Resources::ReadFile(Resources::PathOf(path)); !text) {
        Log::Error("Skeleton file not found: " + path);
    } else {
        auto result = SkeletonJsonReader::Read(*text, path);
        if (!result.Data) Log::Error("Skeleton file is broken: " + path + ": " + result.Error);
        data = std::move(result.Data);
    }
    // Null is stored too, so a file repaired on disk is picked up only after Clear.
    _cache[path] = data;
    return data;
}

}  // namespace engine
