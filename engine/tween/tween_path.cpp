/*
 * Turns a fraction of path length into a point. The constructor walks the curve once and stores
 * the running length at evenly spaced parameters; PointAt searches that table for the distance,
 * interpolates the parameter and evaluates the real curve there. With fewer than two points the
 * table stays empty and the lookups fall back to the single point or a default Vec3.
 */
#include "engine/tween/tween_path.h"

#include <algorithm>
#include <cmath>

namespace engine {

TweenPath::TweenPath(std::vector<Vec3> points, PathType type, int resolution)
    : _points(std::move(points)), _type(type) {
    // At least one step per segment, since Measure divides by the resolution.
    Measure(std::max(1, resolution));
}

// Lengths are sums of straight chords between samples. Three points at resolution 4 give 2
// segments, 8 steps and 9 samples, with u running 0, 0.25, up to 2.
void TweenPath::Measure(int resolution) {
    int segments = SegmentCount();
    if (segments < 1) return;
    int count = segments * resolution;
    _samples.reserve(static_cast<size_t>(count) + 1);
    _samples.push_back({0, 0});
    Vec3 prev = _points.front();
    for (int i = 1; i <= count; ++i) {
        float u = static_cast<float>(i) / static_cast<float>(resolution);
        Vec3 p = Evaluate(u);
        _samples.push_back({u, _samples.back().length + (p - prev).Length()});
        prev = p;
    }
}

Vec3 TweenPath::ControlPoint(int index) const {
    int last = SegmentCount();
    // Mirrored phantoms beyond the ends give the curve a natural end tangent.
    if (index < 0) return _points[0] * 2 - _points[1];
    if (index > last) return _points[last] * 2 - _points[last - 1];
    return _points[index];
}

// Gives p1 at s = 0 and p2 at s = 1, so the curve passes through the path's points.
Vec3 TweenPath::CatmullRom(int segment, float s) const {
    Vec3 p0 = ControlPoint(segment - 1), p1 = ControlPoint(segment);
    Vec3 p2 = ControlPoint(segment + 1), p3 = ControlPoint(segment + 2);
    float s2 = s * s, s3 = s2 * s;
    Vec3 a = p1 * 2;
    Vec3 b = (p2 - p0) * s;
    Vec3 c = (p0 * 2 - p1 * 5 + p2 * 4 - p3) * s2;
    Vec3 d = (-p0 + p1 * 3 - p2 * 3 + p3) * s3;
    return (a + b + c + d) * 0.5f;
}

Vec3 TweenPath::Evaluate(float u) const {
    int segments = SegmentCount();
    if (segments < 1) return _points.empty() ? Vec3{} : _points.front();
    u = std::clamp(u, 0.0f, static_cast<float>(segments));
    // The end parameter stays in the last segment: u = 2 of 2 segments gives segment 1 with s = 1.
    int segment = std::min(static_cast<int>(std::floor(u)), segments - 1);
    float s = u - static_cast<float>(segment);
    if (_type == PathType::Linear) return Vec3::Lerp(_points[segment], _points[segment + 1], s);
    return CatmullRom(segment, s);
}

Vec3 TweenPath::PointAt(float f) const {
    if (_samples.empty()) return _points.empty() ? Vec3{} : _points.front();
    float total = Length();
    if (total <= 0) return _points.front();
    if (f >= 1) return _points.back();
    float distance = std::max(0.0f, f) * total;
    // First sample strictly beyond the distance, so the one before it is at or below it.
    auto it = std::upper_bound(_samples.begin(), _samples.end(), distance,
                               [](float d, const Sample& s) { return d < s.length; });
    if (it == _samples.end()) return _points.back();
    if (it == _samples.begin()) return _points.front();
    const Sample& hi = *it;
    const Sample& lo = *(it - 1);
    float span = hi.length - lo.length;
    float k = span > 0 ? (distance - lo.length) / span : 0;
    // Samples (u 0.5, length 2) and (u 1, length 6) at distance 3 give k = 0.25 and u = 0.625.
    return Evaluate(lo.u + (hi.u - lo.u) * k);
}

}  // namespace engine
