#pragma once
// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
// Composition reads right to left: (A * B).Apply(p) == A.Apply(B.Apply(p)).

#include <cmath>

#include "engine/Math.h"

namespace Engine {

struct Matrix3x2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix3x2 Identity() { return {}; }
    // Translate * Rotate(degrees, counter-clockwise) * Scale.
    static Matrix3x2 TRS(Vector2 translation, float degrees, Vector2 scale) {
        const float radians = degrees * 0.017453292519943295f;
        const float cs = std::cos(radians);
        const float sn = std::sin(radians);
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translation.x, translation.y};
    }

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Applies only the linear part (for directions and movements).
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }

    // The inverse; a degenerate transform (a zero scale) gives all zeros.
    Matrix3x2 Inverse() const {
        const float det = Determinant();
        if (det == 0 || !std::isfinite(det)) return {0, 0, 0, 0, 0, 0};
        const float inv = 1.0f / det;
        return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    }

    friend Matrix3x2 operator*(const Matrix3x2& m, const Matrix3x2& n) {
        return {m.a * n.a + m.c * n.b,         m.b * n.a + m.d * n.b,         m.a * n.c + m.c * n.d,
                m.b * n.c + m.d * n.d,         m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
    }
};

}  // namespace Engine
