#include <gtest/gtest.h>

#include <cmath>

#include "engine/Letterbox.h"

namespace dv {
namespace {

struct WindowCase {
    int width, height;
    PixelPoint window;          // a point in the window
    PixelPoint expectedCanvas;  // where it lands on the canvas
    bool onCanvas;
};

class LetterboxMapping : public testing::TestWithParam<WindowCase> {};

TEST_P(LetterboxMapping, WindowPointLandsOnTheCanvas) {
    const WindowCase& c = GetParam();
    const Letterbox box = Letterbox::Fit(c.width, c.height);
    const PixelPoint canvas = box.OutputToCanvas(c.window);
    EXPECT_NEAR(canvas.x, c.expectedCanvas.x, 0.01);
    EXPECT_NEAR(canvas.y, c.expectedCanvas.y, 0.01);
    EXPECT_EQ(box.ContainsOutputPoint(c.window), c.onCanvas);
    // And back again.
    const PixelPoint window = box.CanvasToOutput(canvas);
    EXPECT_NEAR(window.x, c.window.x, 0.01);
    EXPECT_NEAR(window.y, c.window.y, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Windows, LetterboxMapping,
                         testing::Values(
                             // Exactly the canvas: identity.
                             WindowCase{1080, 1920, {0, 0}, {0, 0}, true},
                             WindowCase{1080, 1920, {1079, 1919}, {1079, 1919}, true},
                             // Half size: every window point is two canvas pixels.
                             WindowCase{540, 960, {270, 480}, {540, 960}, true},
                             // Square window: scale 800/1920, canvas 450 wide, bars of 175 on each side.
                             WindowCase{800, 800, {175, 0}, {0, 0}, true},
                             WindowCase{800, 800, {400, 400}, {540, 960}, true},
                             WindowCase{800, 800, {100, 400}, {-180, 960}, false},
                             WindowCase{800, 800, {700, 400}, {1260, 960}, false},
                             // Landscape full-HD monitor: bars left and right.
                             WindowCase{1920, 1080, {960, 540}, {540, 960}, true},
                             WindowCase{1920, 1080, {656.25, 0}, {0, 0}, true},
                             // Very tall phone: bars top and bottom instead.
                             WindowCase{1080, 2400, {540, 240}, {540, 0}, true},
                             WindowCase{1080, 2400, {540, 100}, {540, -140}, false}));

// A minimised window reports zero size; mapping must stay finite.
TEST(Letterbox, ZeroSizedWindowStillMapsToFiniteCanvasPoints) {
    const PixelPoint p = Letterbox::Fit(0, 0).OutputToCanvas({0, 0});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST(Letterbox, ScaleAndOffsetsOfASquareWindow) {
    const Letterbox box = Letterbox::Fit(800, 800);
    EXPECT_FLOAT_EQ(box.Scale(), 800.f / 1920.f);
    EXPECT_FLOAT_EQ(box.OffsetX(), 175.f);
    EXPECT_FLOAT_EQ(box.OffsetY(), 0.f);
}

}  // namespace
}  // namespace dv
