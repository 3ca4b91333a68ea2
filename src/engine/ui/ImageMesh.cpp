/*
 * Turns a rectangle and a few settings into the triangles of a whole, partly filled or nine-sliced
 * picture. Callers enter through QuadMesh, FilledMesh or SlicedMesh; whole pictures and straight
 * fills pass through BandFraction, which adds a matching quad to the fan it gets from
 * FanFromFractions, while a radial fill uses the fan alone. Positions grow upwards and texture v
 * grows downwards, so each builder flips v. Nothing is kept between calls: a mesh depends on its
 * arguments alone.
 */
#include "engine/ui/ImageMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dv {
namespace {

// Twice the signed area of triangle abc, positive when the corners run counter-clockwise with y
// up: (0,0), (1,0), (0,1) gives 1. Area uses the size, Covers the sign.
float Cross(Vector2 a, Vector2 b, Vector2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Corners given as fractions of the rectangle; the texture point follows the position.
UiMesh FanFromFractions(const LocalRect& rect, const std::vector<Vector2>& fractions) {
    // Every triangle shares the first point, so the whole outline must be visible from it. Four
    // points give triangles 0,1,2 and 0,2,3; fewer than three give none.
    UiMesh mesh;
    for (Vector2 f : fractions)
        mesh.vertices.push_back({{rect.x + f.x * rect.width, rect.y + f.y * rect.height}, {f.x, 1 - f.y}});
    for (int i = 1; i + 1 < static_cast<int>(fractions.size()); ++i)
        mesh.indices.insert(mesh.indices.end(), {0, i, i + 1});
    return mesh;
}

// Expects x0 <= x1 and y0 <= y1, measured from the bottom left. The quad's v range is flipped: a
// band from y 0.75 to 1 is the top quarter of the picture, v 0 to 0.25.
UiMesh BandFraction(const LocalRect& rect, float x0, float y0, float x1, float y1) {
    UiMesh mesh = FanFromFractions(rect, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
    mesh.quads.push_back({{rect.x + x0 * rect.width, rect.y + y0 * rect.height, (x1 - x0) * rect.width,
                           (y1 - y0) * rect.height},
                          x0,
                          1 - y1,
                          x1,
                          1 - y0});
    return mesh;
}

// The point where a ray from the centre at `degrees` clockwise from up
// leaves the unit square, as a fraction of it.
Vector2 EdgePoint(float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.f;
    const float dx = std::sin(r), dy = std::cos(r);
    // Stretches the direction until its larger component reaches 0.5, the distance from centre to
    // side. 90° gives (1, 0.5) and 45° gives (1, 1). The divisor cannot reach zero, since sine and
    // cosine never vanish together.
    const float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
    return {0.5f + dx * t, 0.5f + dy * t};
}

UiMesh RadialMesh(const LocalRect& rect, float amount, bool clockwise) {
    // The fan runs from the centre to the top middle, through each corner already passed, to the
    // end of the sweep. An amount of 0.375 sweeps 135°: the 45° corner is added by the loop and
    // the 135° one as the end point, once only because the loop's test is strict.
    const float sweep = amount * 360.f;
    std::vector<Vector2> points{{0.5f, 0.5f}, {0.5f, 1.f}};
    // The square's corners lie at 45°, 135°, 225° and 315° clockwise from up.
    for (float corner = 45.f; corner < sweep; corner += 90.f) points.push_back(EdgePoint(corner));
    points.push_back(EdgePoint(sweep));
    // The fractions drive both position and texture point, so mirroring them here moves the
    // visible part without mirroring the picture itself.
    if (!clockwise)
        for (Vector2& p : points) p.x = 1 - p.x;
    UiMesh mesh = FanFromFractions(rect, points);
    if (!clockwise)  // mirrored: keep the triangles wound the same way
        for (size_t i = 0; i < mesh.indices.size(); i += 3)
            std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
    return mesh;
}

}  // namespace

// Sizes are taken without sign, so winding does not matter. Overlapping triangles would be counted
// twice.
float UiMesh::Area() const {
    float area = 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        area += std::fabs(Cross(vertices[indices[i]].position, vertices[indices[i + 1]].position,
                                vertices[indices[i + 2]].position)) /
                2;
    return area;
}

bool UiMesh::Covers(Vector2 p) const {
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector2 a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position,
                      c = vertices[indices[i + 2]].position;
        const float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
        // A point is inside when it lies on the same side of all three edges, whichever way the
        // triangle is wound. Zero counts as neither side, so points on an edge are covered.
        const bool hasNeg = d1 < 0 || d2 < 0 || d3 < 0;
        const bool hasPos = d1 > 0 || d2 > 0 || d3 > 0;
        if (!(hasNeg && hasPos)) return true;
    }
    return false;
}

UiMesh QuadMesh(const LocalRect& rect) {
    return BandFraction(rect, 0, 0, 1, 1);
}

UiMesh FilledMesh(const LocalRect& rect, const FillSettings& fill) {
    // NaN would pass through clamp and the test below, so anything not finite becomes 0 and shows
    // nothing, infinity included.
    const float amount = std::isfinite(fill.amount) ? std::clamp(fill.amount, 0.f, 1.f) : 0.f;
    if (amount <= 0) return {};
    switch (fill.method) {
        // Only origin 1 starts from the far end; any other value acts as 0. With amount 0.3 and
        // origin 1 the band runs from 0.7 to 1.
        case FillMethod::Horizontal:
            return fill.origin == 1 ? BandFraction(rect, 1 - amount, 0, 1, 1)
                                    : BandFraction(rect, 0, 0, amount, 1);
        case FillMethod::Vertical:
            return fill.origin == 1 ? BandFraction(rect, 0, 1 - amount, 1, 1)
                                    : BandFraction(rect, 0, 0, 1, amount);
        case FillMethod::Radial360:
            // A full circle is the whole picture, and building it as a quad keeps the plain
            // rectangle form that RadialMesh does not provide.
            return amount >= 1 ? QuadMesh(rect) : RadialMesh(rect, amount, fill.clockwise);
    }
    return {};
}

UiMesh SlicedMesh(const LocalRect& rect, Vector2 textureSize, const SliceBorder& border,
                  float unitsPerPixel) {
    if (textureSize.x <= 0 || textureSize.y <= 0) return QuadMesh(rect);
    float left = border.left * unitsPerPixel, right = border.right * unitsPerPixel;
    float top = border.top * unitsPerPixel, bottom = border.bottom * unitsPerPixel;
    // Borders of 30 and 30 in a width of 40 are scaled by 40/60 to 20 each, leaving no middle. The
    // second test keeps the divisor above zero.
    if (left + right > rect.width && left + right > 0) {
        const float k = rect.width / (left + right);
        left *= k, right *= k;
    }
    if (top + bottom > rect.height && top + bottom > 0) {
        const float k = rect.height / (top + bottom);
        top *= k, bottom *= k;
    }
    const float xs[] = {rect.x, rect.x + left, rect.x + rect.width - right, rect.x + rect.width};
    const float ys[] = {rect.y, rect.y + bottom, rect.y + rect.height - top, rect.y + rect.height};
    // Texture cuts use the unscaled borders, so a shrunken corner still shows its whole part of
    // the picture, only smaller.
    const float us[] = {0, border.left / textureSize.x, 1 - border.right / textureSize.x, 1};
    const float vs[] = {1, 1 - border.bottom / textureSize.y, border.top / textureSize.y, 0};
    UiMesh mesh;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) mesh.vertices.push_back({{xs[col], ys[row]}, {us[col], vs[row]}});
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // Vertices lie in rows of four from the bottom up, so a + 1 is to the right, a + 4
            // above and a + 5 diagonally opposite.
            const int a = row * 4 + col;
            // A zero border, or a middle squeezed away, makes a cell without size. Its vertices
            // stay in the list but no triangle or quad uses them.
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
            mesh.indices.insert(mesh.indices.end(), {a, a + 1, a + 5, a, a + 5, a + 4});
            mesh.quads.push_back({{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]},
                                  us[col],
                                  vs[row + 1],
                                  us[col + 1],
                                  vs[row]});
        }
    return mesh;
}

LocalRect FitAspect(const LocalRect& rect, Vector2 textureSize) {
    if (textureSize.x <= 0 || textureSize.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    const float aspect = textureSize.x / textureSize.y;
    float w = rect.width, h = rect.height;
    // A 200 by 100 box with a square picture is too wide (2 > 1), so the width becomes 100 and 50
    // is left free on each side.
    if (w / h > aspect)
        w = h * aspect;
    else
        h = w / aspect;
    return {rect.x + (rect.width - w) / 2, rect.y + (rect.height - h) / 2, w, h};
}

}  // namespace dv
