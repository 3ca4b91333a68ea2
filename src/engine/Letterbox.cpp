/*
 * Works out one uniform scale and a centring offset for a canvas inside an output, then maps
 * points either way with them.
 */
#include "engine/Letterbox.h"

#include <algorithm>

namespace dv {

Letterbox Letterbox::Fit(int outputWidth, int outputHeight, int canvasWidth, int canvasHeight) {
    Letterbox box;
    box.canvasWidth_ = static_cast<float>(canvasWidth);
    box.canvasHeight_ = static_cast<float>(canvasHeight);
    // A minimised window reports a zero size; keep a usable scale so that
    // mapping never divides by zero.
    const float w = static_cast<float>(std::max(outputWidth, 1));
    const float h = static_cast<float>(std::max(outputHeight, 1));
    // The tighter axis decides. A 1080x1920 canvas in a 1920x1080 output gets min(1.78, 0.5625) =
    // 0.5625, so it is 607.5 wide with offsetX_ 656.25 and offsetY_ 0.
    box.scale_ = std::min(w / box.canvasWidth_, h / box.canvasHeight_);
    box.offsetX_ = (w - box.canvasWidth_ * box.scale_) / 2;
    box.offsetY_ = (h - box.canvasHeight_ * box.scale_) / 2;
    return box;
}

PixelPoint Letterbox::CanvasToOutput(PixelPoint canvas) const {
    return {offsetX_ + canvas.x * scale_, offsetY_ + canvas.y * scale_};
}

PixelPoint Letterbox::OutputToCanvas(PixelPoint output) const {
    return {(output.x - offsetX_) / scale_, (output.y - offsetY_) / scale_};
}

// The left and top edges count as inside, the right and bottom ones do not.
bool Letterbox::ContainsOutputPoint(PixelPoint output) const {
    const PixelPoint c = OutputToCanvas(output);
    return c.x >= 0 && c.y >= 0 && c.x < canvasWidth_ && c.y < canvasHeight_;
}

}  // namespace dv
