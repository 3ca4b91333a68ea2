/*
 * Builds, chains and inverts the 2D maps that place child objects within their parents.
 */
#include "engine/Affine2.h"

#include <cmath>
#include <numbers>

namespace dv {

Affine2::Turn Affine2::Turn::Of(float degrees) {
    // Most pictures are not turned: the same figures without the sine and cosine.
    if (degrees == 0) return {};
    const double radians = degrees * std::numbers::pi / 180.0;
    return {static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians))};
}

Affine2 Affine2::FromTRS(Vector2 position, float degrees, Vector2 scale) {
    return FromTRS(position, Turn::Of(degrees), scale);
}

// The right-hand map is applied first, so a parent's map times its child's takes the child's
// points into the parent's space.
Affine2 Affine2::operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine2 Affine2::Inverse() const {
    const float det = a * d - b * c;
    if (det == 0.f) return {};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The translation is undone through the inverted axes: scale 2 with tx 10 inverts to scale 0.5
    // with tx -5.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

}  // namespace dv
