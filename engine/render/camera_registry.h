#pragma once

#include <vector>

#include "engine/core/runtime.h"

namespace engine {

class Camera;

// The cameras that are active and enabled, in the order they became so.
class CameraRegistry : public RuntimeService {
  public:
    void Add(Camera* camera);
    void Remove(Camera* camera);
    const std::vector<Camera*>& Cameras() const { return _cameras; }
    // Ascending Depth; equal depths keep their activation order.
    void SortedByDepth(std::vector<Camera*>& out) const;

  private:
    std::vector<Camera*> _cameras;
};

}  // namespace engine
