#include "engine/render/camera_registry.h"

#include <algorithm>
#include <utility>

#include "engine/render/camera.h"

namespace engine {

void CameraRegistry::Add(Camera* camera) {
    if (std::find(_cameras.begin(), _cameras.end(), camera) == _cameras.end()) _cameras.push_back(camera);
}

void CameraRegistry::Remove(Camera* camera) {
    std::erase(_cameras, camera);
}

void CameraRegistry::SortedByDepth(std::vector<Camera*>& out) const {
    // Insertion sort: stable, and unlike std::stable_sort it needs no buffer
    // (this runs every frame over a handful of cameras).
    out.assign(_cameras.begin(), _cameras.end());
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && out[j]->Depth < out[j - 1]->Depth; --j) std::swap(out[j], out[j - 1]);
}

}  // namespace engine
