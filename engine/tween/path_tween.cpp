/*
 * Moves an object's local position along a path built at capture, when the starting position is
 * known.
 */
#include "engine/tween/path_tween.h"

namespace engine {

PathTween::PathTween(GameObject* target, std::vector<Vec3> wayPoints, double duration, PathType type,
                     int resolution)
    : TransformTween(target, duration),
      _wayPoints(std::move(wayPoints)),
      _type(type),
      _resolution(resolution) {}

bool PathTween::Capture() {
    Transform* t = TargetTransform();
    if (!t) return false;
    std::vector<Vec3> points;
    points.reserve(_wayPoints.size() + 1);
    // The current position becomes the first point, so two way points make a path through three.
    // The stored way points stay unchanged for another capture.
    points.push_back(t->LocalPosition());
    points.insert(points.end(), _wayPoints.begin(), _wayPoints.end());
    _path.emplace(std::move(points), _type, _resolution);
    return true;
}

void PathTween::Apply(float eased) {
    Transform* t = TargetTransform();
    if (t && _path) t->SetLocalPosition(_path->PointAt(eased));
}

}  // namespace engine
