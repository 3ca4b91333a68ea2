#include "model/MapZoom.h"

#include <algorithm>

namespace dv {

float MapZoom::Zoom(float scale, float direction, bool pinching) {
    const float step = kStep * (pinching ? kPinchShare : 1.f);
    if (direction > 0) return std::min(scale + step, kMaxScale);
    if (direction < 0) return std::max(scale - step, kMinScale);
    return scale;
}

Vector2 MapZoom::ClampOffset(Vector2 offset, Vector2 size, float scale, Vector2 canvas) {
    // A map smaller than the canvas on an axis (a layout fault) is held centred rather than inverted.
    const float limitX = std::max(size.x * scale - canvas.x, 0.f) / 2;
    const float limitY = std::max(size.y * scale - canvas.y, 0.f) / 2;
    return {std::clamp(offset.x, -limitX, limitX), std::clamp(offset.y, -limitY, limitY)};
}

}  // namespace dv
