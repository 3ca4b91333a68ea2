#pragma once

namespace dv {

// The game is laid out on one fixed portrait canvas; a window of any shape
// shows it whole, scaled uniformly and centred, with bars on the two sides
// that do not fit. Points here are in "screen" canvas pixels: origin at the
// canvas's top-left corner, y down, as in a screenshot.
inline constexpr int kCanvasWidth = 1080;
inline constexpr int kCanvasHeight = 1920;

struct PixelPoint {
    float x = 0;
    float y = 0;
};

class Letterbox {
public:
    // Fits the canvas into an output of the given size (in pixels).
    static Letterbox Fit(int outputWidth, int outputHeight, int canvasWidth = kCanvasWidth,
                         int canvasHeight = kCanvasHeight);

    float Scale() const { return scale_; }
    // Where the canvas's top-left corner lands in the output.
    float OffsetX() const { return offsetX_; }
    float OffsetY() const { return offsetY_; }
    float CanvasWidth() const { return canvasWidth_; }
    float CanvasHeight() const { return canvasHeight_; }

    PixelPoint CanvasToOutput(PixelPoint canvas) const;
    PixelPoint OutputToCanvas(PixelPoint output) const;
    // A point on one of the bars lies outside the canvas.
    bool ContainsOutputPoint(PixelPoint output) const;

private:
    float scale_ = 1;
    float offsetX_ = 0;
    float offsetY_ = 0;
    float canvasWidth_ = kCanvasWidth;
    float canvasHeight_ = kCanvasHeight;
};

}  // namespace dv
