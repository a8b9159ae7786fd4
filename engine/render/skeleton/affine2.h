#pragma once

#include <cmath>

#include "engine/core/math.h"

namespace engine {

// A 2D affine map: (x, y) -> (A x + C y + Tx, B x + D y + Ty). Bones and parts
// compose these, so a rotated arm on a squashed body keeps the squash.
struct Affine2 {
    float A = 1, B = 0, C = 0, D = 1, Tx = 0, Ty = 0;

    static Affine2 Identity() { return {}; }
    // Translate, then rotate (degrees, counter-clockwise), then scale: T * R * S.
    static Affine2 FromTrs(Vec2 t, float degrees, Vec2 s) {
        float r = degrees * kDeg2Rad;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
    Affine2 operator*(const Affine2& o) const {
        return {A * o.A + C * o.B, B * o.A + D * o.B,        A * o.C + C * o.D,
                B * o.C + D * o.D, A * o.Tx + C * o.Ty + Tx, B * o.Tx + D * o.Ty + Ty};
    }
    Vec2 Apply(Vec2 p) const { return {A * p.x + C * p.y + Tx, B * p.x + D * p.y + Ty}; }
    Vec2 Translation() const { return {Tx, Ty}; }
    // Angle of the mapped x axis, degrees.
    float RotationDegrees() const { return std::atan2(B, A) * kRad2Deg; }
    // Lengths of the mapped axes; y is negative when the map mirrors.
    Vec2 Scale() const {
        float sx = std::sqrt(A * A + B * B);
        float det = A * D - B * C;
        return {sx, sx > 0 ? det / sx : 0.0f};
    }
    float Determinant() const { return A * D - B * C; }
};

}  // namespace engine
