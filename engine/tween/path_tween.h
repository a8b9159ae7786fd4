#pragma once

#include <optional>
#include <vector>

#include "engine/tween/transform_tween.h"
#include "engine/tween/tween_path.h"

namespace engine {

// A local move along way points (local space), starting from where the object
// is at the first update, at constant speed along the path.
class PathTween : public TransformTween {
  public:
    PathTween(GameObject* target, std::vector<Vec3> wayPoints, double duration, PathType type,
              int resolution);

  protected:
    bool Capture() override;
    void Apply(float eased) override;

  private:
    std::vector<Vec3> _wayPoints;
    PathType _type;
    int _resolution;
    std::optional<TweenPath> _path;
};

}  // namespace engine
