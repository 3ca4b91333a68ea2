#pragma once

#include "engine/Letterbox.h"

namespace dv {

// The orthographic world camera: world units are y-up, 100 canvas pixels to
// the unit, and the view is the canvas's 10.8 units wide by 19.2 high,
// centred on the camera's position.
struct CameraView {
    static constexpr float kPixelsPerUnit = 100.f;
    static constexpr float kWidthUnits = kCanvasWidth / kPixelsPerUnit;
    static constexpr float kHeightUnits = kCanvasHeight / kPixelsPerUnit;

    float x = 0;
    float y = 0;

    PixelPoint WorldToScreen(float wx, float wy) const {
        return {(wx - x) * kPixelsPerUnit + kCanvasWidth / 2.f,
                kCanvasHeight / 2.f - (wy - y) * kPixelsPerUnit};
    }
    PixelPoint ScreenToWorld(PixelPoint screen) const {
        return {(screen.x - kCanvasWidth / 2.f) / kPixelsPerUnit + x,
                (kCanvasHeight / 2.f - screen.y) / kPixelsPerUnit + y};
    }
};

}  // namespace dv
