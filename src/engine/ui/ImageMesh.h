#pragma once

#include <vector>

#include "engine/Drawable.h"
#include "engine/Vector.h"

namespace dv {

// Triangles of a UI picture in the object's local units (y up), each corner
// with the texture point it shows (0..1, v down the picture as textures run).
struct UiVertex {
    Vector2 position;
    Vector2 uv;
};

// An axis-aligned piece of picture: where it goes and the texture part it shows.
struct UiQuad {
    LocalRect rect;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // v0 is the top of the part
};

struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<int> indices;  // three per triangle
    // The same picture as whole rectangles, when it is made of them (all but
    // a radial fill): an unturned image draws these as plain copies, which a
    // software renderer does far faster than triangles.
    std::vector<UiQuad> quads;

    float Area() const;
    bool Covers(Vector2 p) const;
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

// Where a fill starts: horizontal 0 = left, 1 = right; vertical 0 = bottom,
// 1 = top. A radial fill always starts at the top.
struct FillSettings {
    FillMethod method = FillMethod::Horizontal;
    int origin = 0;
    float amount = 1;  // clamped to 0..1
    bool clockwise = true;
};

// Nine-slice borders in texture pixels: the corners keep their size, the
// edges stretch one way, the middle both.
struct SliceBorder {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool Empty() const { return left <= 0 && top <= 0 && right <= 0 && bottom <= 0; }
};

// The whole picture stretched over the rectangle.
UiMesh QuadMesh(const LocalRect& rect);
// The part of the picture a fill amount shows. The radial fill sweeps from
// twelve o'clock about the centre; its angle is measured in the rectangle's
// own proportions, so each eighth of the amount is one eighth of the area.
UiMesh FilledMesh(const LocalRect& rect, const FillSettings& fill);
// Borders are in texture pixels drawn `unitsPerPixel` local units each; in a
// rectangle too small for them they shrink in proportion.
UiMesh SlicedMesh(const LocalRect& rect, Vector2 textureSize, const SliceBorder& border, float unitsPerPixel);
// The largest rectangle of the picture's aspect centred in `rect`.
LocalRect FitAspect(const LocalRect& rect, Vector2 textureSize);

}  // namespace dv
