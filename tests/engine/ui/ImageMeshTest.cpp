/*
 * Checks the geometry of UI pictures without drawing: partly filled meshes, nine-part sliced
 * meshes and fitting a picture into a box. The mesh functions take plain boxes and settings and
 * return vertices with positions and texture coordinates, which the tests compare by area, by
 * covered points and by single corners. Boxes have y going up, while the texture's v goes down.
 */
#include <gtest/gtest.h>

#include "engine/ui/ImageMesh.h"

namespace dv {
namespace {

// Neither at the origin nor square, so a forgotten offset or swapped axes would show.
constexpr LocalRect kBox{10, 20, 200, 100};

struct FillCase {
    const char* name;
    // Method, origin and amount, with an optional flag whose `false` turns a radial fill
    // anticlockwise. Origin 0 is left or bottom, 1 is right or top.
    FillSettings fill;
    float wantAreaFraction;
    std::vector<Vector2> covered;  // fractions of the box
    std::vector<Vector2> uncovered;
};

// Turns a fraction of the box into a point in it: (0.5, 0.5) gives (110, 70).
Vector2 At(Vector2 f) {
    return {kBox.x + f.x * kBox.width, kBox.y + f.y * kBox.height};
}

class FillGeometry : public testing::TestWithParam<FillCase> {};

TEST_P(FillGeometry, CoversTheFilledPartOnly) {
    const FillCase& c = GetParam();
    const UiMesh mesh = FilledMesh(kBox, c.fill);
    // The whole box is 20000 square px, so a quarter must come to 5000 within half a pixel.
    EXPECT_NEAR(mesh.Area(), c.wantAreaFraction * kBox.width * kBox.height, 0.5f);
    for (Vector2 f : c.covered) EXPECT_TRUE(mesh.Covers(At(f))) << f.x << "," << f.y;
    for (Vector2 f : c.uncovered) EXPECT_FALSE(mesh.Covers(At(f))) << f.x << "," << f.y;
    // Every corner shows the texture point under it.
    for (const UiVertex& v : mesh.vertices) {
        EXPECT_NEAR(v.uv.x, (v.position.x - kBox.x) / kBox.width, 1e-5f);
        // v is 1 at the bottom edge (y 20) and 0 at the top edge (y 120).
        EXPECT_NEAR(v.uv.y, 1 - (v.position.y - kBox.y) / kBox.height, 1e-5f);
    }
}

using M = FillMethod;
// Amounts below 0 and above 1 count as 0 and 1. The radial angle is measured in box fractions, not
// pixels: an eighth must cut through the upper-right corner, giving 100 * 50 / 2 = 2500 square px.
// A true 45 degree cut in this 200 by 100 box would cover only 1250.
INSTANTIATE_TEST_SUITE_P(
    Amounts, FillGeometry,
    testing::Values(
        FillCase{"Empty", {M::Horizontal, 0, 0}, 0, {}, {{.5f, .5f}}},
        FillCase{"NegativeIsEmpty", {M::Horizontal, 0, -2}, 0, {}, {{.01f, .5f}}},
        FillCase{"LeftQuarter", {M::Horizontal, 0, .25f}, .25f, {{.2f, .5f}}, {{.3f, .5f}}},
        FillCase{"RightQuarter", {M::Horizontal, 1, .25f}, .25f, {{.8f, .5f}}, {{.7f, .5f}}},
        FillCase{"OverfullIsFull", {M::Horizontal, 0, 3}, 1, {{.99f, .5f}}, {}},
        FillCase{"BottomHalf", {M::Vertical, 0, .5f}, .5f, {{.5f, .4f}}, {{.5f, .6f}}},
        FillCase{"TopTenth", {M::Vertical, 1, .1f}, .1f, {{.5f, .95f}}, {{.5f, .85f}}},
        // Radial from twelve o'clock, clockwise: a quarter is the upper-right quadrant.
        FillCase{"RadialEighth", {M::Radial360, 0, .125f}, .125f, {{.6f, .95f}}, {{.95f, .6f}, {.4f, .95f}}},
        FillCase{"RadialQuarter",
                 {M::Radial360, 0, .25f},
                 .25f,
                 {{.9f, .9f}, {.9f, .55f}},
                 {{.1f, .9f}, {.9f, .4f}}},
        FillCase{"RadialHalf", {M::Radial360, 0, .5f}, .5f, {{.9f, .1f}}, {{.1f, .1f}, {.1f, .9f}}},
        FillCase{"RadialThreeQuarters", {M::Radial360, 0, .75f}, .75f, {{.1f, .1f}}, {{.1f, .9f}}},
        FillCase{"RadialAnticlockwise", {M::Radial360, 0, .25f, false}, .25f, {{.1f, .9f}}, {{.9f, .9f}}},
        FillCase{"RadialFull", {M::Radial360, 0, 1}, 1, {{.01f, .99f}, {.99f, .01f}}, {}}),
    [](const auto& info) { return info.param.name; });

TEST(SlicedMesh, CornersKeepTheirSizeAndTheMiddleStretches) {
    const UiMesh mesh = SlicedMesh({0, 0, 400, 200}, {120, 120}, {30, 20, 40, 10}, 1);
    // A grid of four columns by four rows, so index 4 and index 8 begin the second and third rows.
    ASSERT_EQ(mesh.vertices.size(), 16u);
    // Row-major from the bottom-left: x columns 0, 30, 360, 400; y rows 0, 10, 180, 200.
    EXPECT_FLOAT_EQ(mesh.vertices[1].position.x, 30);
    // The borders are left, top, right, bottom: the right one gives 400 - 40 = 360, and the top
    // one gives the row at 200 - 20 = 180.
    EXPECT_FLOAT_EQ(mesh.vertices[2].position.x, 360);
    EXPECT_FLOAT_EQ(mesh.vertices[4].position.y, 10);
    EXPECT_FLOAT_EQ(mesh.vertices[8].position.y, 180);
    // The texture's borders in texture fractions (v runs down the picture).
    EXPECT_FLOAT_EQ(mesh.vertices[1].uv.x, 30.f / 120);
    EXPECT_FLOAT_EQ(mesh.vertices[2].uv.x, 1 - 40.f / 120);
    EXPECT_FLOAT_EQ(mesh.vertices[4].uv.y, 1 - 10.f / 120);
    EXPECT_FLOAT_EQ(mesh.vertices[8].uv.y, 20.f / 120);
    // The nine parts together fill the box with no gap or overlap.
    EXPECT_NEAR(mesh.Area(), 400 * 200, 0.5f);
}

TEST(SlicedMesh, BordersShrinkInABoxTooSmallForThem) {
    const UiMesh mesh = SlicedMesh({0, 0, 50, 200}, {120, 120}, {30, 0, 70, 0}, 1);
    // 30 : 70 of 50 px.
    EXPECT_FLOAT_EQ(mesh.vertices[1].position.x, 15);
    // Halving the borders makes them 15 and 35, so the right one begins at 50 - 35 = 15 too. The
    // middle column has no width, and the area is still that of the whole box.
    EXPECT_FLOAT_EQ(mesh.vertices[2].position.x, 15);
    EXPECT_NEAR(mesh.Area(), 50 * 200, 0.5f);
}

TEST(FitAspect, CentresThePictureAtItsAspect) {
    // The smaller of 400 / 50 and 100 / 50 decides: twice the size, 100 by 100, leaving 300 px of
    // width to split into 150 on each side.
    const LocalRect wide = FitAspect({0, 0, 400, 100}, {50, 50});
    EXPECT_FLOAT_EQ(wide.x, 150);
    EXPECT_FLOAT_EQ(wide.width, 100);
    EXPECT_FLOAT_EQ(wide.height, 100);
    // Here the width decides: 100 / 200 halves the picture to 100 by 50, and y is (400 - 50) / 2 =
    // 175.
    const LocalRect tall = FitAspect({0, 0, 100, 400}, {200, 100});
    EXPECT_FLOAT_EQ(tall.y, 175);
    EXPECT_FLOAT_EQ(tall.height, 50);
}

}  // namespace
}  // namespace dv
