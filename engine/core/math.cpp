/*
 * Builds rotations from angles, composes them, turns vectors and blends between rotations. The
 * header's inline operators handle identity and unit-length cases first and call Multiply,
 * RotateTurned and Rescaled only for the rest. RotateTurned and Slerp expect unit quaternions.
 */
#include "engine/core/math.h"

#include <cstdio>

namespace engine {

std::string Vec3::ToString() const {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", x, y, z);
    return buf;
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    float len = axis.Length();
    if (len <= 0) return Identity();
    float half = degrees * kDeg2Rad * 0.5f;
    // Dividing by the length lets the axis have any nonzero size: 90 degrees about (0, 0, 2) gives
    // s of about 0.354, so z and w are both about 0.707.
    float s = std::sin(half) / len;
    return Quat{axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quat Quat::Euler(Vec3 d) {
    // The rightmost factor turns a vector first, so swapping factors changes the result.
    return AngleAxis(d.y, {0, 1, 0}) * AngleAxis(d.x, {1, 0, 0}) * AngleAxis(d.z, {0, 0, 1});
}

Quat Quat::Multiply(const Quat& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::RotateTurned(Vec3 v) const {
    // v' = q v q^-1, expanded.
    Vec3 u{x, y, z};
    auto cross = [](Vec3 a, Vec3 b) {
        return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    };
    Vec3 t = cross(u, v) * 2.0f;
    return v + t * w + cross(u, t);
}

Quat Quat::Rescaled() const {
    float n = std::sqrt(x * x + y * y + z * z + w * w);
    if (n <= 0) return Identity();
    return {x / n, y / n, z / n, w / n};
}

float Quat::ZDegrees() const {
    // Angle of the rotated X axis in the XY plane (none without a turn).
    if (x == 0 && y == 0 && z == 0) return 0;
    // A 90 degree turn about Z takes (1, 0, 0) to (0, 1, 0), and atan2(1, 0) gives 90 again.
    Vec3 r = Rotate({1, 0, 0});
    return std::atan2(r.y, r.x) * kRad2Deg;
}

Quat Quat::Slerp(Quat a, Quat b, float t) {
    float d = Dot(a, b);
    // q and -q are the same rotation; flipping one when the dot product is negative picks the
    // shorter arc.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Nearly equal rotations would divide by a sine close to zero below, so they are blended
    // linearly and brought back to unit length.
    if (d > 0.9995f) {
        Quat r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
        return r.Normalized();
    }
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
    return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

}  // namespace engine
