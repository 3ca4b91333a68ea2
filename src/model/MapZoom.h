#pragma once

#include "engine/Vector.h"

namespace dv {

// The world map's zoom: the scale kept within [kMinScale, kMaxScale] (snapping
// onto a limit rather than stopping short of it), and the map's offset kept so
// that its edge never comes inside the screen.
struct MapZoom {
    static constexpr float kMinScale = 1.f;
    static constexpr float kMaxScale = 2.5f;
    // One wheel notch or key press; a pinch moves by this share of it each step.
    static constexpr float kStep = 0.2f;
    static constexpr float kPinchShare = 0.4f;

    // The scale after one step in `direction` (its sign: in, out, or none).
    static float Zoom(float scale, float direction, bool pinching);
    // The offset of a map of `size` at `scale` on a canvas of `canvas`, clamped on each axis.
    static Vector2 ClampOffset(Vector2 offset, Vector2 size, float scale, Vector2 canvas);
};

}  // namespace dv
