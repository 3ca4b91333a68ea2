#pragma once

#include "engine/Vector.h"

namespace dv {

// 2D affine map [a c tx; b d ty]: what a transform chain collapses to. The
// renderer draws with it; points go through Apply, never by hand.
struct Affine2 {
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f, tx = 0.f, ty = 0.f;

    // Translate, then rotate (degrees, counter-clockwise), then scale: the
    // order a child's local values are applied in.
    static Affine2 FromTRS(Vector2 position, float degrees, Vector2 scale);

    // The cosine and sine of a turn, for a caller that keeps them between reads.
    struct Turn {
        float cs = 1, sn = 0;
        static Turn Of(float degrees);
    };
    static Affine2 FromTRS(Vector2 position, Turn turn, Vector2 scale) {
        return {turn.cs * scale.x, turn.sn * scale.x, -turn.sn * scale.y, turn.cs * scale.y, position.x, position.y};
    }

    Affine2 operator*(const Affine2& o) const;
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Directions ignore the translation.
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // A collapsed scale (zero on an axis) has no inverse; it answers the identity.
    Affine2 Inverse() const;
};

}  // namespace dv
