#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/tween/tween_types.h"

namespace engine {

// A path through points, straight or Catmull-Rom, measured so that equal steps
// of the distance fraction are equal steps of length (constant speed). The
// curve is sampled `resolution` times per segment to measure it.
class TweenPath {
  public:
    TweenPath(std::vector<Vec3> points, PathType type, int resolution);

    float Length() const { return _samples.empty() ? 0.0f : _samples.back().length; }
    // The point at fraction f of the length (clamped to the ends).
    Vec3 PointAt(float f) const;
    // The curve at parameter u in [0, segment count]: segment floor(u), local u - floor(u).
    Vec3 Evaluate(float u) const;
    int SegmentCount() const { return static_cast<int>(_points.size()) - 1; }

  private:
    struct Sample {
        float u;       // curve parameter
        float length;  // path length from the start
    };

    Vec3 CatmullRom(int segment, float s) const;
    Vec3 ControlPoint(int index) const;
    void Measure(int resolution);

    std::vector<Vec3> _points;
    PathType _type;
    std::vector<Sample> _samples;
};

}  // namespace engine
